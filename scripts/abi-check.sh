#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the two shared libraries (Release, with the debug information that
# libabigail reads) and compares the ABI of what they export with the
# baseline in abi/ (abidw's description, compressed): a change of an
# exported function, variable or type that a program built against the
# baseline could notice (a function or variable removed, a type's layout or
# a member changed) fails; a new function passes. With --update it writes
# the baseline anew instead, which is done only when the major version
# changes (abi/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ABI_BUILD:-build/abi}
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in abidw abidiff xz; do
  command -v "$tool" >/dev/null || { echo "abi-check.sh: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done
# The sources by their path in the tree, so that the description is the same
# wherever the tree lies.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=-g -ffile-prefix-map=$PWD/=" \
  -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target td_core_lib td_widgets_lib

status=0
for library in core/libVennabyTaskDialogCore qt/libVennabyTaskDialogWidgets; do
  name=$(basename "$library")
  object=$build/$library.so.2
  if [[ ${1:-} == --update ]]; then
    # Qt's and the standard library's types that the API reaches make the
    # description large; compressed, it is a small file.
    abidw --no-corpus-path --no-comp-dir-path --no-show-locs "$object" | xz -9 >"abi/$name.abi.xz"
    echo "-- wrote abi/$name.abi.xz"
    continue
  fi
  echo "-- $name against abi/$name.abi.xz"
  xz -dc "abi/$name.abi.xz" >"$work/$name.abi"
  rc=0
  abidiff --no-added-syms "$work/$name.abi" "$object" || rc=$?
  # abidiff's status is a bit set: 1 an error, 2 a usage error, 4 a change
  # of the ABI, 8 an incompatible one (a symbol removed). With additions
  # left out, any of them fails.
  if ((rc)); then
    echo "FAILED: $name changed its ABI (abidiff status $rc)"
    status=1
  fi
done
exit $status
