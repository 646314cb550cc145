#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the Debian package (scripts/package.sh, lintian included), unpacks
# it into a scratch root with dpkg -x and runs what it installs from there:
# the command's --version, its manual page and completion, and the example
# host built against the package's CMake configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# The build's output goes on to the caller's log as it comes; its last line
# names the package. (Opening /dev/stderr anew would truncate a log file.)
scripts/package.sh | tee "$root/package.log"
deb=$(tail -n 1 "$root/package.log")

echo "-- unpacked into a scratch root"
dpkg -x "$deb" "$root"
dpkg-deb -f "$deb" Package Version Architecture Depends
usr=$root/usr
for file in bin/taskdialog bin/vennabytaskdialog share/man/man1/taskdialog.1.gz share/man/man1/vennabytaskdialog.1.gz \
  share/bash-completion/completions/taskdialog share/applications/vennabytaskdialog.desktop \
  share/icons/hicolor/scalable/apps/vennabytaskdialog.svg include/VennabyTaskDialog/taskdialog.h \
  lib/libVennabyTaskDialogCore.so.2 lib/libVennabyTaskDialogWidgets.so.2; do
  [[ -e $usr/$file ]] || { echo "FAILED: the package has no $file"; exit 1; }
done
ls "$usr"/lib/cmake/VennabyTaskDialog/VennabyTaskDialogConfig.cmake "$usr"/lib/pkgconfig/vennabytaskdialog.pc \
  "$usr"/share/vennabytaskdialog/translations/*.qm >/dev/null

# The programs find the package's shared libraries in the scratch root.
export LD_LIBRARY_PATH=$usr/lib

echo "-- taskdialog --version from the package"
version=$("$usr/bin/taskdialog" --version)
[[ $version == "taskdialog $(dpkg-deb -f "$deb" Version)" ]] || { echo "FAILED: --version says '$version'"; exit 1; }
echo "$version"
zcat "$usr/share/man/man1/taskdialog.1.gz" | grep -q '^\.TH TASKDIALOG' || { echo "FAILED: no manual page"; exit 1; }

echo "-- the example host against the package"
cmake -S examples/hello -B "$root/hello" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$usr" >/dev/null
cmake --build "$root/hello"
QT_QPA_PLATFORM=offscreen HELLO_ANSWER=101 timeout 60 "$root/hello/hello"
echo "-- package test passed"
