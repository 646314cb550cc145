#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Checks a program as a screen reader or GUI automation sees it: on a virtual
# display of its own and a private session bus, a check script of tests/a11y
# starts the accessibility bus and PROGRAM and inspects it there. By default
# that is cmdlinks.py, which finds the command links of the a11ylinks test
# program, moves the focus and presses one; CHECK names another script,
# called with ARGS and then PROGRAM.
# Gives up within 85 s, stopping whatever still runs.
# Usage: scripts/a11y-test.sh PROGRAM [CHECK [ARGS...]]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [[ -z "$program" || ! -x "$program" ]]; then
  echo "a11y check FAILED: no test program given (usage: $0 PROGRAM [CHECK [ARGS...]])"
  exit 2
fi
check=${2:-cmdlinks.py}
args=("${@:3}")
if [[ ! -f "$root/tests/a11y/$check" ]]; then
  echo "a11y check FAILED: no check script tests/a11y/$check"
  exit 2
fi

# Debian's own interpreter, which has pyatspi, whatever else is first on the path.
python=/usr/bin/python3
for need in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher "$python"; do
  if ! command -v "$need" >/dev/null; then
    echo "a11y check FAILED: $need is missing (scripts/setup.sh installs it)"
    exit 2
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "a11y check FAILED: $python cannot import pyatspi (scripts/setup.sh installs python3-pyatspi)"
  exit 2
fi

# probe_display and start_display.
source "$root/scripts/virtual-display.bash"

# One attempt on a display of its own and a new session bus. Returns 75 when
# the program could not connect to the display, which is the machine's fault,
# not the program's: the caller then tries on another display.
attempt() {
  local work status
  work=$(mktemp -d)
  if ! start_display "$work"; then
    echo "a11y check FAILED: no virtual display would start"
    cat "$work/xvfb.log"
    rm -rf "$work"
    return 1
  fi
  # The program loads no OpenGL driver, as in scripts/winsys-test.sh: a
  # machine's Mesa would leave leak reports from a library already unloaded.
  DISPLAY=":$number" QT_XCB_GL_INTEGRATION=none timeout -k 5 54 dbus-run-session -- "$python" "$root/tests/a11y/$check" "${args[@]}" "$program" \
    >"$work/out" 2>&1
  status=$?
  cat "$work/out"
  if ((status == 124 || status == 137)); then
    echo "a11y check FAILED: still running after 54 s, stopped"
  fi
  if grep -q "could not connect to display" "$work/out"; then
    status=75
    # What the display looked like then, to tell why.
    echo "a11y check: display :$number; server running: $(kill -0 "$xvfb" 2>/dev/null && echo yes || echo no);" \
      "accepts a client now: $(probe_display "$number" && echo yes || echo no)"
    ls -la "/tmp/.X11-unix/X$number" 2>&1
    grep -F "/tmp/.X11-unix/X$number" /proc/net/unix 2>&1
    cat "$work/xvfb.log"
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
  return "$status"
}

attempt
status=$?
for ((again = 0; again < 2 && status == 75 && SECONDS < 20; ++again)); do
  echo "a11y check: the program could not connect to its display; trying again on another"
  attempt
  status=$?
done
exit "$status"
