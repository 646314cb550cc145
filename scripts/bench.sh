#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Builds the benchmarks optimised and runs them: the component's text
# operations, the markup scanner alone, rendering into a text document and
# into the form's text view, then emulated dialogs against QMessageBox
# (offscreen, and on X11 under Xvfb when xvfb-run is there) and the cold
# start of the programs (scripts/coldstart.sh). Each benchmark with sizes
# that double reports its fitted growth (the _BigO and _RMS lines); the
# dialog and cold-start benchmarks end with a table of goals. Extra arguments
# go to every Google Benchmark program (for example
# --benchmark_filter=Anchors); DIALOG_BENCH_ARGS goes to dialog_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target core_bench markup_bench richtext_bench dialog_bench
"$build/bench/core_bench" "$@"
"$build/bench/markup_bench" "$@"
"$build/bench/richtext_bench" "$@"
# shellcheck disable=SC2086 # the extra arguments are words
QT_QPA_PLATFORM=offscreen "$build/bench/dialog_bench" ${DIALOG_BENCH_ARGS:-}
if command -v xvfb-run >/dev/null; then
  # shellcheck disable=SC2086
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bench/dialog_bench" ${DIALOG_BENCH_ARGS:-}
  scripts/coldstart.sh
fi
