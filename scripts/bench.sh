#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: the component's text
# operations, the markup scanner alone, then rendering into a text document
# and into the form's text view. Each benchmark with sizes that double
# reports its fitted growth (the _BigO and _RMS lines). Extra arguments go to
# every benchmark program (for example --benchmark_filter=Anchors).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target core_bench markup_bench richtext_bench
"$build/bench/core_bench" "$@"
"$build/bench/markup_bench" "$@"
"$build/bench/richtext_bench" "$@"
