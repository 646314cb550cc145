#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the Debian package vennaby-taskdialog_<version>_amd64.deb from the
# Release build (build/release, shared with the installation and
# scripts/install-test.sh) into build/package, and has lintian check it: any
# error it reports fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PACKAGE_BUILD:-build/release}
out=${PACKAGE_DIR:-build/package}
jobs=$(nproc)

# The manual page needs help2man at configure time, the package dpkg-shlibdeps.
for tool in help2man dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs"
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/vennaby-taskdialog_*.deb
(cd "$build" && cpack -G DEB -B "$out/cpack" >/dev/null)
mv "$out"/cpack/vennaby-taskdialog_*.deb "$out"/
rm -rf "$out/cpack"
deb=$(ls "$out"/vennaby-taskdialog_*.deb)

echo "-- lintian"
# Errors fail; warnings and notes are shown.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
[[ -z $report ]] || echo "$report"
if grep -q '^E: ' <<<"$report"; then
  echo "FAILED: lintian reports errors on $deb"
  exit 1
fi
echo "$deb"
