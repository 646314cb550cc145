#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the Debian packages (scripts/package.sh, lintian included), unpacks
# them into a scratch root with dpkg -x and runs what they install from
# there: the command's --version, its manual page and completion, and the
# example host built against the development package's CMake configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# The build's output goes on to the caller's log as it comes; its last four
# lines name the packages. (Opening /dev/stderr anew would truncate a log file.)
scripts/package.sh | tee "$root/package.log"
mapfile -t debs < <(tail -n 4 "$root/package.log")
runtime=${debs[0]} dev=${debs[1]} command=${debs[2]} demo=${debs[3]}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
version=$(dpkg-deb -f "$runtime" Version)

echo "-- what each package holds"
# check <deb> <file>...: the package holds each file (under /usr).
check() {
  local deb=$1
  shift
  dpkg-deb -f "$deb" Package Version Architecture Depends
  local listing
  listing=$(dpkg-deb -c "$deb")
  for file in "$@"; do
    grep -q " \./usr/$file\( -> .*\)\?$" <<<"$listing" || { echo "FAILED: $(basename "$deb") has no $file"; exit 1; }
  done
}
lib=lib/$multiarch
check "$runtime" $lib/libVennabyTaskDialogCore.so.2 $lib/libVennabyTaskDialogWidgets.so.2 \
  $lib/libVennabyTaskDialogCore.so.2.0.0 share/doc/libvennabytaskdialog2/copyright
check "$dev" include/VennabyTaskDialog/taskdialog.h $lib/libVennabyTaskDialogCore.so $lib/libVennabyTaskDialogWidgets.so \
  $lib/cmake/VennabyTaskDialog/VennabyTaskDialogConfig.cmake $lib/pkgconfig/vennabytaskdialog.pc
check "$command" bin/taskdialog share/man/man1/taskdialog.1.gz share/bash-completion/completions/taskdialog
check "$demo" bin/vennabytaskdialog share/man/man1/vennabytaskdialog.1.gz share/applications/vennabytaskdialog.desktop \
  share/icons/hicolor/scalable/apps/vennabytaskdialog.svg
[[ $(dpkg-deb -c "$runtime") == *translations/*.qm* ]] || { echo "FAILED: the runtime package has no catalogues"; exit 1; }
# Each file in one package only.
duplicates=$(for deb in "${debs[@]}"; do dpkg-deb -c "$deb" | grep -v '/$' | awk '{print $6}'; done | sort | uniq -d)
[[ -z $duplicates ]] || { echo "FAILED: files in more than one package:"$'\n'"$duplicates"; exit 1; }
# The development package asks for exactly this runtime.
[[ $(dpkg-deb -f "$dev" Depends) == *"libvennabytaskdialog2 (= $version)"* ]] || { echo "FAILED: the dev package's Depends"; exit 1; }
for deb in "$command" "$demo"; do
  [[ $(dpkg-deb -f "$deb" Depends) == *libvennabytaskdialog2* ]] || { echo "FAILED: $(basename "$deb") does not depend on the runtime"; exit 1; }
done

echo "-- the runtime, dev and command packages unpacked into a scratch root"
for deb in "$runtime" "$dev" "$command"; do dpkg -x "$deb" "$root"; done
usr=$root/usr
# The programs find the package's shared libraries in the scratch root.
export LD_LIBRARY_PATH=$usr/$lib

echo "-- taskdialog --version from the package"
said=$("$usr/bin/taskdialog" --version)
[[ $said == "taskdialog $version" ]] || { echo "FAILED: --version says '$said'"; exit 1; }
echo "$said"
zcat "$usr/share/man/man1/taskdialog.1.gz" | grep -q '^\.TH TASKDIALOG' || { echo "FAILED: no manual page"; exit 1; }

echo "-- the development package's pkg-config file"
# It finds the libraries beside it, wherever the tree was unpacked.
pc_libdir=$(PKG_CONFIG_PATH=$usr/$lib/pkgconfig pkg-config --variable=libdir vennabytaskdialog)
[[ -e $pc_libdir/libVennabyTaskDialogWidgets.so ]] || { echo "FAILED: pkg-config's libdir is $pc_libdir"; exit 1; }

echo "-- the example host against the development package"
cmake -S examples/hello -B "$root/hello" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$usr" >/dev/null
cmake --build "$root/hello"
QT_QPA_PLATFORM=offscreen HELLO_ANSWER=101 timeout 60 "$root/hello/hello"
echo "-- package test passed"
