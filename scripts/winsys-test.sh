#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Runs PROGRAM (tests/winsys/ownerdialog: a main window and an emulated
# dialog over it, which checks itself while the dialog is up) on a window
# system of its own:
#   x11      a virtual X display (Xvfb); the program reads the dialog's
#            WM_TRANSIENT_FOR with xprop;
#   wayland  weston's headless back end with a private XDG_RUNTIME_DIR; the
#            protocol log must show the dialog's xdg_toplevel.set_parent with
#            the main window's toplevel.
# Gives up within 85 s, stopping whatever still runs. Answers 77 (skipped)
# only when the window system cannot be started at all.
# Usage: scripts/winsys-test.sh x11|wayland PROGRAM
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
program=${2:-}
if [[ "$mode" != x11 && "$mode" != wayland ]] || [[ -z "$program" || ! -x "$program" ]]; then
  echo "window-system check FAILED: usage: $0 x11|wayland PROGRAM"
  exit 2
fi
Skipped=77
# The titles the program gives its two windows.
MainTitle="Owner main window"
DialogTitle="Owned dialog"

work=$(mktemp -d)
server=""
cleanup() {
  if [[ -n "$server" ]]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The dialog draws with Qt's raster engine and these checks are about the
# window system's protocol, so the program loads no OpenGL driver: Qt would
# otherwise load the machine's Mesa (through its GLX or wayland-egl client
# integration), which keeps allocations past a dlclose that LeakSanitizer then
# reports from an unknown module, on some machines and not on others. No
# client buffer integration is named "none": the Wayland client draws into
# shared memory only. Leak detection stays on for everything the program does.
NoOpenGL=(QT_XCB_GL_INTEGRATION=none QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none)

# Runs the program with the environment given, for at most 54 s; its output
# goes to $work/out and $work/err, and is shown.
run_program() {
  env -u DISPLAY -u WAYLAND_DISPLAY "${NoOpenGL[@]}" "$@" timeout -k 5 54 "$program" >"$work/out" 2>"$work/err"
  local status=$?
  cat "$work/out"
  if ((status == 124 || status == 137)); then
    echo "window-system check FAILED: the program still ran after 54 s, stopped"
  fi
  return "$status"
}

check_x11() {
  for need in Xvfb xprop; do
    if ! command -v "$need" >/dev/null; then
      [[ "$need" == Xvfb ]] && { echo "window-system check SKIPPED: Xvfb is missing (scripts/setup.sh installs it)"; exit "$Skipped"; }
      echo "window-system check FAILED: $need is missing (scripts/setup.sh installs it)"
      exit 2
    fi
  done
  # shellcheck source=virtual-display.bash
  source "$root/scripts/virtual-display.bash"
  local status again
  for ((again = 0; again < 3; ++again)); do
    if ! start_display "$work"; then
      echo "window-system check SKIPPED: no virtual display would start"
      cat "$work/xvfb.log"
      exit "$Skipped"
    fi
    server=$xvfb
    run_program DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=""
    # A display that would not take the program is the machine's fault, not
    # the program's: another one is tried.
    grep -q "could not connect to display" "$work/err" || break
    cat "$work/err"
    ((SECONDS < 20)) || break
    echo "window-system check: the program could not connect to its display; trying again on another"
  done
  ((status == 0)) || cat "$work/err"
  return "$status"
}

check_wayland() {
  if ! command -v weston >/dev/null; then
    echo "window-system check SKIPPED: weston is missing (scripts/setup.sh installs it)"
    exit "$Skipped"
  fi
  local runtime=$work/runtime socket=winsys-check tenths
  mkdir -m 0700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  server=$!
  for ((tenths = 0; tenths < 150; ++tenths)); do
    [[ -S "$runtime/$socket" ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if ! [[ -S "$runtime/$socket" ]] || ! kill -0 "$server" 2>/dev/null; then
    echo "window-system check SKIPPED: weston would not start"
    cat "$work/weston.log"
    exit "$Skipped"
  fi
  # WAYLAND_DEBUG=client logs every request and event of the program.
  run_program XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
  local status=$?
  # Requests read "... -> xdg_toplevel@23.set_title("Owned dialog")".
  toplevel_titled() {
    grep -F -- "-> xdg_toplevel@" "$work/err" | grep -F ".set_title(\"$1\")" |
      sed -n 's/.*-> xdg_toplevel@\([0-9]*\)\.set_title.*/\1/p' | head -n 1
  }
  local main dialog
  main=$(toplevel_titled "$MainTitle")
  dialog=$(toplevel_titled "$DialogTitle")
  if [[ -z "$main" || -z "$dialog" ]]; then
    echo "FAILED: the protocol log names no toplevel titled \"$MainTitle\" ($main) and \"$DialogTitle\" ($dialog)"
    status=1
  elif grep -qF -- "-> xdg_toplevel@$dialog.set_parent(xdg_toplevel@$main)" "$work/err"; then
    echo "ok: the dialog's toplevel $dialog asks for the main window's toplevel $main as parent"
  else
    echo "FAILED: no xdg_toplevel@$dialog.set_parent(xdg_toplevel@$main) in the protocol log; the dialog's requests:"
    grep -F -- "-> xdg_toplevel@$dialog." "$work/err"
    status=1
  fi
  if ((status != 0)); then
    grep -vF -- "] " "$work/err"
    echo "weston's log:"
    cat "$work/weston.log"
  fi
  return "$status"
}

"check_$mode"
status=$?
((status == 0)) && echo "window-system check ($mode) passed" || echo "window-system check ($mode) FAILED"
exit "$status"
