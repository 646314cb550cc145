#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of
# seconds (default 30). Exits non-zero when a fuzzer finds a fault; the input
# that shows it is left in build-fuzz/artifacts/.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTD_FUZZ=ON -DTD_WITH_QT=OFF -DBUILD_TESTING=OFF >/dev/null || exit 1
cmake --build "$build" --target scanmarkup_fuzzer footerlink_fuzzer striptags_fuzzer wraplines_fuzzer || exit 1

status=0
mkdir -p "$build/artifacts"
for fuzzer in scanmarkup_fuzzer footerlink_fuzzer striptags_fuzzer wraplines_fuzzer; do
    corpus="$build/corpus/$fuzzer"
    mkdir -p "$corpus"
    echo "-- $fuzzer for ${seconds}s"
    if ! "$build/fuzz/$fuzzer" -max_total_time="$seconds" -dict=fuzz/markup.dict -max_len=8192 \
        -artifact_prefix="$build/artifacts/$fuzzer-" -print_final_stats=1 "$corpus" fuzz/seeds \
        >"$build/$fuzzer.log" 2>&1; then
        echo "$fuzzer found a fault:"
        tail -n 40 "$build/$fuzzer.log"
        status=1
    else
        grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/$fuzzer.log" | tail -n 2
    fi
done
exit $status
