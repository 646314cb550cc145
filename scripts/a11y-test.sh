#!/usr/bin/env bash
# Checks a program as a screen reader or GUI automation sees it: on a virtual
# display of its own and a private session bus, a check script of tests/a11y
# starts the accessibility bus and PROGRAM and inspects it there. By default
# that is cmdlinks.py, which finds the command links of the a11ylinks test
# program, moves the focus and presses one; CHECK names another script,
# called with ARGS and then PROGRAM.
# Gives up within 60 s, stopping whatever still runs.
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

# One attempt on a display of its own. The server picks a free display itself
# and names it, so that checks running side by side never race for one; the
# check starts once the server's socket is there.
attempt() {
  local work
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  local xvfb=$!
  local number=""
  for ((tenths = 0; tenths < 50; ++tenths)); do
    number=$(head -n 1 "$work/display" 2>/dev/null)
    [[ -n "$number" && -S "/tmp/.X11-unix/X$number" ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  local status
  if [[ -z "$number" || ! -S "/tmp/.X11-unix/X$number" ]]; then
    echo "a11y check FAILED: the virtual display did not start"
    cat "$work/xvfb.log"
    status=1
  else
    DISPLAY=":$number" timeout -k 5 54 dbus-run-session -- "$python" "$root/tests/a11y/$check" "${args[@]}" "$program" \
      >"$work/out" 2>&1
    status=$?
    cat "$work/out"
    if ((status == 124 || status == 137)); then
      echo "a11y check FAILED: still running after 54 s, stopped"
    fi
    # A display taken from under the check by another server is the
    # machine's fault, not the links': the caller tries once more.
    grep -q "could not connect to display" "$work/out" && status=75
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
  return "$status"
}

attempt
status=$?
if ((status == 75)); then
  echo "a11y check: the display went away; trying again on a new one"
  attempt
  status=$?
fi
exit "$status"
