#!/usr/bin/env bash
# Builds the demo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --demo
build=build/release
# Configure only once: the build step itself configures again when a CMake file changed.
[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vennabytaskdialog
exec "$build/demo/vennabytaskdialog" "$@"
