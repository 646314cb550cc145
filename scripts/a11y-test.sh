#!/usr/bin/env bash
# Checks the emulated dialog's command links as a screen reader or GUI
# automation sees them: under a virtual display and a private session bus,
# tests/a11y/cmdlinks.py starts the accessibility bus and PROGRAM (the
# a11ylinks test program), finds the links and presses one. Gives up after
# 60 s, killing whatever still runs.
# Usage: scripts/a11y-test.sh PROGRAM
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [[ -z "$program" || ! -x "$program" ]]; then
  echo "a11y check FAILED: no test program given (usage: $0 PROGRAM)"
  exit 2
fi

# Debian's own interpreter, which has pyatspi, whatever else is first on the path.
python=/usr/bin/python3
for need in xvfb-run xauth dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher "$python"; do
  if ! command -v "$need" >/dev/null; then
    echo "a11y check FAILED: $need is missing (scripts/setup.sh installs it)"
    exit 2
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "a11y check FAILED: $python cannot import pyatspi (scripts/setup.sh installs python3-pyatspi)"
  exit 2
fi

timeout -k 5 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$python" "$root/tests/a11y/cmdlinks.py" "$program"
status=$?
if ((status == 124 || status == 137)); then
  echo "a11y check FAILED: still running after 60 s, stopped"
fi
exit "$status"
