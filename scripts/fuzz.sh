#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the libFuzzer targets with clang and runs each of them.
#
#   scripts/fuzz.sh [SECONDS]   each fuzzer for SECONDS (default 15): the test command's short run
#   scripts/fuzz.sh --long      the campaign: 10 million executions shared among the fuzzers
#                               (FUZZ_RUNS overrides the total, FUZZ_LIMIT the seconds one fuzzer
#                               may take, default 1800), then a table of the figures
#
# Exits non-zero when a fuzzer finds a fault; the input that shows it is left
# in build-fuzz/artifacts/.
set -uo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTD_FUZZ=ON -DTD_WITH_QT=OFF -DBUILD_TESTING=OFF >/dev/null || exit 1
# The fuzzers and their dictionaries, as fuzz/CMakeLists.txt lists them.
fuzzers=()
declare -A dictionaries
while read -r name dict; do
    fuzzers+=("$name")
    dictionaries[$name]=$dict
done <"$build/fuzz/fuzzers.txt"

long=0
seconds=15
if [[ "${1:-}" == "--long" ]]; then
    long=1
    runs=$(( (${FUZZ_RUNS:-10000000} + ${#fuzzers[@]} - 1) / ${#fuzzers[@]} ))
    seconds="${FUZZ_LIMIT:-1800}"
elif [[ -n "${1:-}" ]]; then
    seconds="$1"
fi

cmake --build "$build" --target fuzzers || exit 1

status=0
total_runs=0
total_seconds=0
report=()
mkdir -p "$build/artifacts"
for fuzzer in "${fuzzers[@]}"; do
    corpus="$build/corpus/$fuzzer"
    mkdir -p "$corpus"
    args=(-max_total_time="$seconds" -max_len=8192 -timeout=10 -artifact_prefix="$build/artifacts/$fuzzer-"
        -print_final_stats=1)
    ((long)) && args+=(-runs="$runs")
    # The dictionary that helps the fuzzer find the tokens its input is made of.
    dict="${dictionaries[$fuzzer]}"
    [[ -n "$dict" ]] && args+=(-dict="$dict")
    echo "-- $fuzzer"
    start=$(date +%s)
    if ! "$build/fuzz/$fuzzer" "${args[@]}" "$corpus" fuzz/seeds >"$build/$fuzzer.log" 2>&1; then
        echo "$fuzzer found a fault:"
        tail -n 40 "$build/$fuzzer.log"
        status=1
    fi
    elapsed=$(($(date +%s) - start))
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$fuzzer.log" | tail -n 1)
    coverage=$(grep -oE 'cov: [0-9]+' "$build/$fuzzer.log" | tail -n 1 | cut -d' ' -f2)
    executed=${executed:-0}
    total_runs=$((total_runs + executed))
    total_seconds=$((total_seconds + elapsed))
    report+=("$(printf '%-20s %10s %6s s %8s/s %6s edges %6s inputs' "$fuzzer" "$executed" "$elapsed" \
        "$((executed / (elapsed > 0 ? elapsed : 1)))" "${coverage:-?}" "$(ls "$corpus" | wc -l)")")
    echo "   ${report[-1]}"
done
echo "-- $total_runs executions in $total_seconds s over ${#fuzzers[@]} fuzzers"
if ((long)); then
    printf '%-20s %10s %8s %10s %12s %13s\n' fuzzer executions time speed coverage corpus
    printf '%s\n' "${report[@]}"
fi
exit $status
