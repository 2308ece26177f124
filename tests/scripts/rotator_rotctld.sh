#!/usr/bin/env bash
# Whole runs of PALLOKE steering Hamlib's dummy rotator through rotctld: a
# daemon on a free port of 127.0.0.1, started and stopped here, and no
# ANTACTRL.DTA (a daemon needs no card calibration). The start-up check, a
# session that turns the dummy to the target's bearing, the daemon killed
# mid-turn, and no daemon at all.
set -euo pipefail
fail() { echo "FAIL: $*"; exit 1; }
if ! command -v rotctld >/dev/null; then
  [ "${CI:-}" = true ] && fail "rotctld (libhamlib-utils) is missing"
  echo "rotctld not installed: skipped"; exit 77
fi
work=$(mktemp -d)
daemon=
stop_daemon() { if [ -n "$daemon" ]; then kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true; fi; daemon=; }
trap 'stop_daemon; rm -rf "$work"' EXIT
row() { [ -f "$1" ] || { echo "no dump ${1##*/}"; return; }; sed -n "$2p" "$1" | sed 's/ *$//'; }
# A run that went past the set-up ends by itself (0) or waits in the main
# loop for keys the script does not give (3); anything else is a fault.
went_on() { [ "$code" = 0 ] || [ "$code" = 3 ]; }
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
ask() {  # ask COMMAND: one command to the daemon, its reply lines
  python3 - "$port" "$1" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall((sys.argv[2] + "\n").encode())
f = s.makefile()
for _ in range(2 if sys.argv[2] == "p" else 1):
    print(f.readline().strip())
PY
}
start_daemon() {
  port=$(free_port)
  rotctld -m 1 -T 127.0.0.1 -t "$port" >/dev/null 2>&1 &
  daemon=$!
  for _ in $(seq 100); do ask p >/dev/null 2>&1 && return 0; sleep 0.05; done
  fail "rotctld did not start"
}
cp "$SOURCE_DIR"/data/*.DTA "$work/"
rm "$work/ANTACTRL.DTA"
to_rotator='xxxEKKP20LEx2{Enter}'   # start screens, the earlier start-up dialogs (station KP20LE)
run() {  # run KEYS: a headless run with the daemon on LPT1; sets $code
  printf '%s' "$to_rotator$1" > "$work/keys"
  set +e
  (cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_LPT1="rotctld:127.0.0.1:$port" \
     PC_KEYS=keys PC_DUMP_DIR="$work" \
     timeout 120 "$BUILD_DIR/palloke" R >/dev/null)
  code=$?
  set -e
}

# The start-up check through the daemon: automatic steering in use, and the
# dummy has not been moved by it.
start_daemon
run 'K1{Enter}x{dump result}x'
[ "$(row "$work/result.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "check through rotctld"
[ "$(row "$work/result.txt" 22)" = "" ] || fail "a port message: $(row "$work/result.txt" 22)"
[ "$(ask p | sed -n 1p)" = "0.00" ] || fail "the check moved the rotator"
went_on || fail "exit code $code"

# A whole session with steering: station KP20LE, the sun events of a date,
# target KP68MX by locator; the dummy is turned to the target's bearing
# itself (17.9 degrees, sent as "P 17.9 0") before the sunrise line.
session='K1{Enter}xxEK1993{Enter}6{Enter}21{Enter}EMLK'
run "${session}KP68MX{dump rise}a{dump noon}b{dump set}c{dump another}E"
[ "$code" = 0 ] || fail "steered session: exit code $code"
[ "$(row "$work/rise.txt" 1)" = "  Suunta kohteeseen  17.9 etaisyys  1048 km  locator: KP68MX" ] || fail "result line"
[ "$(row "$work/rise.txt" 25)" = "             Antennin ohjaus: Suuntaohjaus valmis" ] || fail "arrival: $(row "$work/rise.txt" 25)"
azimuth=$(ask p | sed -n 1p)
[ "$azimuth" = "17.90" ] || fail "the dummy stands at $azimuth, not at 17.9"
grep -q 'Toinen kohdepaikka  k/e ?' "$work/another.txt" || fail "the session went on after the turn"

# The daemon killed mid-turn (target FN20XR, bearing 299.7: a turn of some
# 50 s): the turn ends with the time-out message at once, the session goes on.
( sleep 2; kill "$daemon" ) &
killer=$!
started=$(date +%s)
run "${session}FN20XR{dump rise}a{dump noon}b{dump set}c{dump another}E"
wait "$killer" || true
[ "$code" = 0 ] || fail "killed daemon: exit code $code"
[ "$(row "$work/rise.txt" 1)" = "  Suunta kohteeseen 299.7 etaisyys  6614 km  locator: FN20XR" ] || fail "second result line"
[ "$(row "$work/rise.txt" 25)" = "             Time out -- Suuntaohjaus ei toimi !" ] || fail "time-out: $(row "$work/rise.txt" 25)"
[ $(( $(date +%s) - started )) -lt 10 ] || fail "the dead daemon was waited for"
grep -q 'Toinen kohdepaikka  k/e ?' "$work/another.txt" || fail "the session went on after the time-out"

# No daemon: the set-up names it and goes on without steering.
stop_daemon
port=$(free_port)
run 'K1{Enter}x{dump result}E'
[ "$(row "$work/result.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "no daemon, no steering"
[ "$(row "$work/result.txt" 22)" = "LPT1: rotctld 127.0.0.1:$port ei vastaa (Connection refused)" ] || fail "no-daemon message"
went_on || fail "exit code $code without a daemon"
echo "rotator rotctld: all checks passed"
