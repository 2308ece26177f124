#!/usr/bin/env bash
# Esc during a turn, typed in a terminal (tmux with a private socket) while
# Hamlib's dummy rotator (rotctld on a free port of 127.0.0.1) turns: the
# dummy stops within a second of the key and stays, and row 25 says the
# turn was stopped and where the antenna stands.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux rotctld python3
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
daemon=
trap 'tm kill-server 2>/dev/null || true; [ -z "$daemon" ] || kill "$daemon" 2>/dev/null || true; remove_tree "$work"' EXIT
unset PC_DISPLAY
cp "$SOURCE_DIR"/data/*.DTA "$work/"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
rotctld -m 1 -T 127.0.0.1 -t "$port" >/dev/null 2>&1 &
daemon=$!
# The dummy's azimuth, to the hundredth, as it answers "p".
azimuth() {
  python3 - "$port" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall(b"p\n")
print(s.makefile().readline().strip())
PY
}
for _ in $(seq 100); do azimuth >/dev/null 2>&1 && break; sleep 0.05; done

start_program_pane 80 25 \
  "cd '$work' && exec env -u LANG -u LC_ALL -u LC_MESSAGES LANGUAGE=en LC_CTYPE=C.UTF-8 TERM=screen PC_LPT1=rotctld:127.0.0.1:$port '$BUILD_DIR/palloke' R"
wait_for "Places on a map of the globe"
type_keys x
wait_for "PALLOKE.DOC describes this program"
type_keys x
wait_for "The program has found"
type_keys x
wait_for "Change the map colour y/n ?"
type_keys n
wait_for "QTH given by Maidenhead locator  y/n ?"
type_keys y K P 2 0 L E
wait_for "locator: KP20LE"
type_keys x
wait_for "Difference (local time - UTC) hours ?"
type_keys 2 Enter
wait_for "Antenna steering  y/n ?"
type_keys y 1 Enter
wait_for "When ready, press any key"
type_keys x
wait_for "Automatic antenna steering is in use"
type_keys x
wait_for "Real-time display  y/n ?"
type_keys n y 1 9 9 3 Enter 6 Enter 2 1 Enter
wait_for "Target picked with a pointer moved on the map"
# KO16FI lies at 200.0 degrees, sent as -160: a turn of some 27 s.
type_keys n m l y K O 1 6 F I
wait_for "Bearing to target 200.0"
wait_for "Antenna control: turning"
sleep 2
keys Escape
sleep 1
after_1s=$(azimuth)
sleep 1
after_2s=$(azimuth)
[ "$after_1s" = "$after_2s" ] || fail "the dummy still turns a second after Esc: $after_1s, then $after_2s"
python3 -c "import sys; a=float(sys.argv[1]); sys.exit(not (-150 < a < -3))" "$after_1s" ||
  fail "the dummy stands at $after_1s: not stopped on its way to -160"
wait_for "Antenna control: stopped at bearing"
# The bearing shown is the dummy's azimuth to the tenth (a half either way).
# (Row 25 stands where it falls on the map's picture, not on the pane's 25th row.)
shown=$(pane | sed -n 's/.*stopped at bearing \([0-9.]*\).*/\1/p' | head -1)
python3 -c "import sys; sys.exit(not abs(float(sys.argv[1]) - float(sys.argv[2]) % 360) <= 0.051)" "$shown" "$after_1s" ||
  fail "row 25 says the antenna stopped at $shown, the dummy stands at $after_1s"
echo "rotator stop in the terminal: the dummy stopped at $after_1s"
