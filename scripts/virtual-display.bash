# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# Starts a virtual X display for a check, robustly: sourced by the check
# scripts, which set python to an interpreter (Debian's by default).
python=${python:-/usr/bin/python3}

# Asks the X server on display $1 for a connection as an X client does (the
# abstract socket first, then the socket file) and says whether it accepted.
probe_display() {
  "$python" - "$1" <<'PY'
import socket, struct, sys
path = "/tmp/.X11-unix/X" + sys.argv[1]
for address in ("\0" + path, path):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(5)
    try:
        s.connect(address)
        s.sendall(b"l\0" + struct.pack("<HHHH", 11, 0, 0, 0) + b"\0\0")
        sys.exit(0 if s.recv(8)[:1] == b"\1" else 1)
    except OSError:
        s.close()
sys.exit(1)
PY
}

# Display numbers this check has tried; no attempt takes one again.
tried=" "

# Starts a virtual display and sets xvfb (its process) and number. The number
# is drawn from a wide range rather than taken lowest first, so that checks
# running side by side, and a new attempt after a display went wrong, do not
# land on the same one. Xvfb exits when another server holds the number, and
# another is drawn. The display counts as started once the server has said it
# is ready and has accepted a client.
start_display() {
  local work=$1 tries tenths
  for ((tries = 0; tries < 20 && SECONDS < 20; ++tries)); do
    number=$((1000 + RANDOM % 30000))
    [[ "$tried" == *" $number "* ]] && continue
    tried+="$number "
    [[ -e "/tmp/.X$number-lock" || -e "/tmp/.X11-unix/X$number" ]] && continue
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for ((tenths = 0; tenths < 50; ++tenths)); do
      [[ -s "$work/display" ]] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -s "$work/display" ]] && kill -0 "$xvfb" 2>/dev/null && probe_display "$number"; then
      return 0
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  done
  return 1
}
