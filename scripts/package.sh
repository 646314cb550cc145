#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the Debian packages from a Release build of their own
# (build/deb) into build/package, split as Debian ships a library:
#   libvennabytaskdialog2      the shared libraries and their catalogues
#   libvennabytaskdialog-dev   headers, CMake package and pkg-config file
#   taskdialog                 the command, its manual page and completion
#   vennabytaskdialog-demo     the demo with its desktop entry and icon
# The build takes Debian's compiler and linker flags (hardening included)
# from dpkg-buildflags and the multiarch library folder from
# dpkg-architecture, so it does not share a folder with plain installs.
# lintian checks every package: any error or warning fails here. The last
# lines of the output name the packages, one a line.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PACKAGE_BUILD:-build/deb}
out=${PACKAGE_DIR:-build/package}
jobs=${PACKAGE_JOBS:-$(nproc)}

# The manual page needs help2man at configure time, the package dpkg-shlibdeps.
for tool in help2man dpkg-shlibdeps dpkg-buildflags dpkg-architecture lintian; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# CMake has no place of its own for the preprocessor's flags (fortify is
# one): they go with the compiler's.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_LIBDIR="lib/$multiarch" \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" -j "$jobs"
mkdir -p "$out"
out=$(cd "$out" && pwd)
names=(libvennabytaskdialog2 libvennabytaskdialog-dev taskdialog vennabytaskdialog-demo)
for name in "${names[@]}" vennaby-taskdialog; do rm -f "$out/${name}"_*.deb; done
rm -rf "$out/cpack"
# dpkg-shlibdeps finds the project's own libraries, which the programs link,
# in the build (the runtime package's dependency on them is written by hand).
libraries=$(find "$PWD/$build" -name 'libVennabyTaskDialog*.so.*' -printf '%h\n' | sort -u | paste -sd:)
(cd "$build" && LD_LIBRARY_PATH=$libraries cpack -G DEB -B "$out/cpack" >/dev/null)
mv "$out"/cpack/*.deb "$out"/
rm -rf "$out/cpack"
# Each package is built again with two things CPack does not do as
# Debian's tools do: the compiler's .comment section is taken out of the
# programs and libraries (CPack strips only the symbols), and the library
# package loses the maintainer scripts CPack gives it to call ldconfig, which
# its ldconfig trigger does now.
for name in "${names[@]}"; do
  deb=$(ls "$out/${name}"_*.deb)
  tree=$(mktemp -d)
  dpkg-deb -R "$deb" "$tree"
  while IFS= read -r -d '' file; do
    [[ $(head -c 4 "$file") == $'\x7fELF' ]] && strip --remove-section=.comment "$file"
  done < <(find "$tree/usr" -type f -print0)
  rm -f "$tree/DEBIAN/postinst" "$tree/DEBIAN/postrm"
  (cd "$tree" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
  dpkg-deb --root-owner-group -b "$tree" "$deb" >/dev/null
  rm -rf "$tree"
done

failed=0
debs=()
for name in "${names[@]}"; do
  deb=$(ls "$out/${name}"_*.deb)
  debs+=("$deb")
  echo "-- lintian $name"
  # Errors and warnings fail; notes are shown.
  report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges') || true
  [[ -z $report ]] || echo "$report"
  if grep -q '^[EW]: ' <<<"$report"; then
    echo "FAILED: lintian reports errors or warnings on $deb"
    failed=1
  fi
done
((failed == 0)) || exit 1
printf '%s\n' "${debs[@]}"
