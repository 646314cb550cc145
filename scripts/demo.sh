#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the demo and the taskdialog command, and starts the demo. The
# Release build without tests in build/release is the one the README's
# installation makes too, so neither builds again what the other built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --demo
build=build/release
# Configure only when the folder is not yet a Release build: the build step
# itself configures again when a CMake file changed.
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" 2>/dev/null || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vennabytaskdialog taskdialog_cli
exec "$build/apps/demo/vennabytaskdialog" "$@"
