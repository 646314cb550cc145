#!/usr/bin/env bash
# Builds the demo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --demo
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target vennabytaskdialog
exec build/release/demo/vennabytaskdialog "$@"
