#!/usr/bin/env bash
# Cold start: the time from a process's start to its first painted window,
# read from the X server's damage events (bench/firstpaint) under a fresh
# Xvfb, for the demo, for a process that shows one emulated dialog
# (bench/onedialog) and for the floor, a process that shows an empty QDialog
# (bench/emptydialog). The programs run in turns, RUNS times each (15 unless
# set) after one unmeasured start each that warms the file cache; the table
# gives the medians and the ratios to the floor with their goals, and beside
# them the middle half of the ratios taken within each turn, which shows how
# far the machine's noise alone moves a ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-bench"
runs=${RUNS:-15}

if [[ "${1:-}" != --inside ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" --target firstpaint onedialog emptydialog vennabytaskdialog
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside
fi

export QT_QPA_PLATFORM=xcb
names=(floor demo onedialog)
programs=("$build/bench/emptydialog" "$build/apps/demo/vennabytaskdialog" "$build/bench/onedialog")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

for ((i = 0; i <= runs; i++)); do
  for ((k = 0; k < ${#names[@]}; k++)); do
    # Each turn starts with another program, so that none always follows the same one.
    j=$(((k + i) % ${#names[@]}))
    ms=$("$build/bench/firstpaint" "${programs[$j]}" 2>/dev/null) || {
      echo "coldstart: ${programs[$j]} painted no window" >&2
      exit 1
    }
    ((i == 0)) || echo "$i $ms" >>"$results/${names[$j]}"
  done
done

median() { awk '{ print $2 }' "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The first and third quartiles of the program's time over the floor's, turn by turn.
turnratios() {
  join <(sort -k1,1 "$results/$1") <(sort -k1,1 "$results/floor") | awk '{ print $2 / $3 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.2f-%.2fx", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
floor=$(median "$results/floor")
demo=$(median "$results/demo")
one=$(median "$results/onedialog")
echo
echo "Process start to the first painted window, X11 (Xvfb), medians of $runs runs each"
awk -v floor="$floor" -v demo="$demo" -v one="$one" -v demoturns="$(turnratios demo)" -v oneturns="$(turnratios onedialog)" 'BEGIN {
  fmt = "%-40s  %-22s  %-16s  %-14s  %s\n"
  printf fmt, "What", "Measured", "Middle of turns", "Goal", "Result"
  printf fmt, "empty QDialog process (the floor)", sprintf("%.1f ms", floor), "", "", ""
  r = demo / floor
  printf fmt, "the demo vs the floor", sprintf("%.1f ms: %.2fx", demo, r), demoturns, "at most 1.2x", (r <= 1.2 ? "PASS" : "FAIL")
  r = one / floor
  printf fmt, "one emulated dialog vs the floor", sprintf("%.1f ms: %.2fx", one, r), oneturns, "at most 1.15x", (r <= 1.15 ? "PASS" : "FAIL")
}'
