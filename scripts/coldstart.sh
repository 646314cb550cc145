#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Cold start: the time from a process's start to its first painted window,
# read from the X server's damage events (bench/firstpaint) under a fresh
# Xvfb. Two tables, or the one named as the argument:
# - dialog: the demo and a process that shows one emulated dialog
#   (bench/onedialog) beside the floor, a process that shows an empty
#   QDialog (bench/emptydialog);
# - command: the taskdialog command showing a simple dialog beside the same
#   floor and, where they are installed, zenity, yad and kdialog showing the
#   same question, once without a session bus (no bus address set) and once
#   with one (dbus-run-session).
# The programs run in turns, RUNS times each (15 unless set) after one
# unmeasured start each that warms the file cache; each table gives the
# medians and the ratios to the floor with their goals, and beside them the
# middle half of the ratios taken within each turn, which shows how far the
# machine's noise alone moves a ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-bench"
runs=${RUNS:-15}

tables=${1:-all}
case $tables in
  all | dialog | command) ;;
  --inside | --turns) ;;
  *)
    echo "usage: $0 [all|dialog|command]" >&2
    exit 2
    ;;
esac

if [[ $tables != --inside && $tables != --turns ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" --target firstpaint onedialog emptydialog vennabytaskdialog taskdialog_cli
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$tables"
fi

export QT_QPA_PLATFORM=xcb
title="Bench"
question="Do you want to save the changes to the document?"
detail="The document has been changed since it was last saved."

# turns FOLDER NAME=PROGRAM... : the programs (each a command line) in turns,
# their times in FOLDER/NAME, one "turn ms" a line.
turns() {
  local folder=$1 i k j
  shift
  local names=() commands=()
  for entry in "$@"; do
    names+=("${entry%%=*}")
    commands+=("${entry#*=}")
  done
  for ((i = 0; i <= runs; i++)); do
    for ((k = 0; k < ${#names[@]}; k++)); do
      # Each turn starts with another program, so that none always follows the same one.
      j=$(((k + i) % ${#names[@]}))
      local -a command
      eval "command=(${commands[$j]})"
      ms=$("$build/bench/firstpaint" "${command[@]}" 2>/dev/null) || {
        echo "coldstart: ${command[0]} painted no window" >&2
        exit 1
      }
      ((i == 0)) || echo "$i $ms" >>"$folder/${names[$j]}"
    done
  done
}

# The command's turns run again under a session bus of their own.
if [[ $tables == --turns ]]; then
  turns "${@:2}"
  exit 0
fi
tables=$2

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

median() { awk '{ print $2 }' "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The first and third quartiles of the times of $2 over those of $1, turn by turn.
turnratios() {
  join <(sort -k1,1 "$2") <(sort -k1,1 "$1") | awk '{ print $2 / $3 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.2f-%.2fx", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}

# One row of a table: what, measured, middle of turns, goal, result.
row() { printf '%-38s  %-22s  %-16s  %-14s  %s\n' "$@"; }
# "a ms: a/b x", and PASS or FAIL for a/b against a limit (at most, or with
# "min" at least).
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f ms: %.2fx", a, a / b }'; }
verdict() { awk -v r="$(awk -v a="$1" -v b="$2" 'BEGIN { print a / b }')" -v limit="$3" -v min="${4:-}" \
  'BEGIN { print ((min ? r >= limit : r <= limit) ? "PASS" : "FAIL") }'; }

dialogtable() {
  mkdir "$results/dialog"
  turns "$results/dialog" "floor=$build/bench/emptydialog" "demo=$build/apps/demo/vennabytaskdialog" \
    "onedialog=$build/bench/onedialog"
  local floor demo one
  floor=$(median "$results/dialog/floor")
  demo=$(median "$results/dialog/demo")
  one=$(median "$results/dialog/onedialog")
  echo
  echo "Process start to the first painted window, X11 (Xvfb), medians of $runs runs each"
  row "What" "Measured" "Middle of turns" "Goal" "Result"
  row "empty QDialog process (the floor)" "$(printf '%.1f ms' "$floor")" "" "" ""
  row "the demo vs the floor" "$(ratio "$demo" "$floor")" "$(turnratios "$results/dialog/floor" "$results/dialog/demo")" \
    "at most 1.2x" "$(verdict "$demo" "$floor" 1.2)"
  row "one emulated dialog vs the floor" "$(ratio "$one" "$floor")" \
    "$(turnratios "$results/dialog/floor" "$results/dialog/onedialog")" "at most 1.15x" "$(verdict "$one" "$floor" 1.15)"
}

commandtable() {
  # The same question from each program: two buttons, an icon, a title and two texts.
  local programs=("floor=$build/bench/emptydialog"
    "taskdialog=$build/apps/cli/taskdialog --title '$title' --instruction '$question' --content '$detail' --icon question --button ok --button cancel")
  local peers=() peer mode label floor cli time
  if command -v yad >/dev/null; then
    peers+=(yad)
    programs+=("yad=yad --title='$title' --image=dialog-question --text='$question\\n\\n$detail' --button=OK:0 --button=Cancel:1")
  fi
  if command -v zenity >/dev/null; then
    peers+=(zenity)
    programs+=("zenity=zenity --question --title='$title' --text='$question\\n\\n$detail'")
  fi
  if command -v kdialog >/dev/null; then
    peers+=(kdialog)
    programs+=("kdialog=kdialog --title '$title' --yesno '$question\\n\\n$detail'")
  fi
  mkdir "$results/nobus" "$results/bus"
  # Without a bus: no address, and none at its usual place to be found.
  env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$results/nobus" "$0" --turns "$results/nobus" "${programs[@]}"
  dbus-run-session -- "$0" --turns "$results/bus" "${programs[@]}"
  echo
  echo "The taskdialog command's start to its first painted window, X11 (Xvfb), medians of $runs runs each"
  echo "(peers installed: ${peers[*]:-none})"
  row "What" "Measured" "Middle of turns" "Goal" "Result"
  for mode in nobus bus; do
    [[ $mode == nobus ]] && label="no bus" || label="session bus"
    floor=$(median "$results/$mode/floor")
    cli=$(median "$results/$mode/taskdialog")
    row "empty QDialog process, $label" "$(printf '%.1f ms' "$floor")" "" "" ""
    row "taskdialog vs the floor, $label" "$(ratio "$cli" "$floor")" \
      "$(turnratios "$results/$mode/floor" "$results/$mode/taskdialog")" "at most 1.15x" "$(verdict "$cli" "$floor" 1.15)"
    for peer in "${peers[@]}"; do
      time=$(median "$results/$mode/$peer")
      if [[ $peer == yad ]]; then
        row "$peer vs taskdialog, $label" "$(ratio "$time" "$cli")" \
          "$(turnratios "$results/$mode/taskdialog" "$results/$mode/$peer")" "at least 1.3x" "$(verdict "$time" "$cli" 1.3 min)"
      else
        row "$peer vs taskdialog, $label" "$(ratio "$time" "$cli")" \
          "$(turnratios "$results/$mode/taskdialog" "$results/$mode/$peer")" "" ""
      fi
    done
  done
}

if [[ $tables == all || $tables == dialog ]]; then
  dialogtable
fi
if [[ $tables == all || $tables == command ]]; then
  commandtable
fi
