#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: the markup scanner alone,
# then rendering into a text document. Extra arguments go to both benchmark
# programs (for example --benchmark_filter=Scan).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target markup_bench richtext_bench
"$build/bench/markup_bench" "$@"
"$build/bench/richtext_bench" "$@"
