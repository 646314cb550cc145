#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Installs the component (Release, shared libraries and programs, no tests) into a
# temporary prefix, then builds the example host against that prefix with
# CMake and compiles every installed header alone through the pkg-config
# file, and runs the example offscreen with its answer hook. A broken
# installation or export fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
# The README's installation builds the same way in the same folder.
build=${INSTALL_TEST_BUILD:-build/release}
jobs=$(nproc)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs"
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "-- the manual pages of the command and the demo"
for page in taskdialog vennabytaskdialog; do
  [[ -s $prefix/share/man/man1/$page.1.gz ]] || { echo "FAILED: no manual page share/man/man1/$page.1.gz"; exit 1; }
done

echo "-- every installed header compiles on its own (flags from pkg-config)"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
read -r -a cflags <<<"$(pkg-config --cflags vennabytaskdialog)"
while IFS= read -r -d '' header; do
  echo "#include \"${header#"$prefix/include/"}\"" | c++ -std=c++20 -fPIC -fsyntax-only "${cflags[@]}" -x c++ - \
    || { echo "FAILED: ${header#"$prefix/"} does not compile alone"; exit 1; }
done < <(find "$prefix/include" -name '*.h' -print0)

echo "-- the example host against the installed package"
cmake -S examples/hello -B "$prefix/hello" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$prefix/hello"
QT_QPA_PLATFORM=offscreen HELLO_ANSWER=101 timeout 60 "$prefix/hello/hello"
readelf -d "$prefix/hello/hello" | grep -q 'NEEDED.*libVennabyTaskDialogWidgets\.so\.2' \
  || { echo "FAILED: the example host does not link the shared Widgets library"; exit 1; }
echo "hello: $(stat -c %s "$prefix/hello/hello") bytes"

echo "-- the example host linked through pkg-config"
read -r -a libs <<<"$(pkg-config --libs vennabytaskdialog)"
c++ -std=c++20 -fPIC "${cflags[@]}" examples/hello/main.cpp -o "$prefix/hello-pc" "${libs[@]}"
# Linked by -L alone, the program finds the shared libraries by the search path.
LD_LIBRARY_PATH="$prefix/lib" QT_QPA_PLATFORM=offscreen HELLO_ANSWER=100 timeout 60 "$prefix/hello-pc"
echo "-- the copy-job host: pages in one window opened without blocking"
cmake -S examples/copyjob -B "$prefix/copyjob" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$prefix/copyjob"
QT_QPA_PLATFORM=offscreen COPYJOB_AUTOPLAY=1 timeout 90 "$prefix/copyjob/copyjob"
echo "-- install test passed"
