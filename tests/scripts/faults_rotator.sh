#!/usr/bin/env bash
# Rotator faults in whole PALLOKE sessions: a card that is never ready, the
# switch flipped to manual in the middle of a turn (simulated card), and a
# rotator daemon that drops the connection, answers nonsense mid-turn or
# floods the link.
# Each gives its message and the session goes on to its normal end.
set -euo pipefail
need() { command -v "$1" >/dev/null || { [ "${CI:-}" = true ] && { echo "FAIL: $1 missing"; exit 1; }; echo "skipped: $1 missing"; exit 77; }; }
need python3
work=$(mktemp -d)
daemon=
trap '[ -n "$daemon" ] && kill "$daemon" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
row() { [ -f "$1" ] || { echo "no dump ${1##*/}"; return; }; sed -n "$2p" "$1" | sed 's/ *$//'; }
cp "$SOURCE_DIR"/data/*.DTA "$work/"
to_rotator='xxxEKKP20LEx2{Enter}'
# After the rotator set-up: the sun events of a date, target FN20XR by
# locator (bearing 299.7, a long turn from the card's start).
session='EK1993{Enter}6{Enter}21{Enter}EMLKFN20XR{dump rise}a{dump noon}b{dump set}c{dump another}E'
run() {  # run LPT1 KEYS: a headless run; sets $code and $seconds
  printf '%s' "$to_rotator$2" > "$work/keys"
  rm -f "$work"/*.txt
  local started=$SECONDS
  code=0
  (cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_LPT1="$1" PC_KEYS=keys PC_DUMP_DIR="$work" \
     timeout 60 "$BUILD_DIR/palloke" R > /dev/null) || code=$?
  seconds=$((SECONDS - started))
  [ "$code" != 124 ] || fail "$1: hangs"
}
went_on() {  # went_on CASE: the session reached the next-target question and ended normally
  [ "$code" = 0 ] || fail "$1: exit code $code"
  grep -q 'Toinen kohdepaikka  k/e ?' "$work/another.txt" || fail "$1: the session did not go on"
  grep -q 'Suunta kohteeseen 299.7' "$work/rise.txt" || fail "$1: no result line"
}

# Never ready: the check says steering is not in use; on E the session goes
# on and nothing waits for the card.
run sim:notready "K1{Enter}x{dump check}E$session"
[ "$(row "$work/check.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "never ready: check"
[ "$(row "$work/rise.txt" 25)" = "" ] || fail "never ready: row 25 '$(row "$work/rise.txt" 25)'"
went_on "never ready"

# The switch flipped to manual 20 s into the run, while the antenna turns
# slowly towards the target: the manual message at once, no time-out.
run sim:speed=0.5,manual_after=20 "K1{Enter}x{dump check}x$session"
[ "$(row "$work/check.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "manual mid-turn: check"
[ "$(row "$work/rise.txt" 25)" = "             Antennin suunta ei ole automaattiohjauksella" ] ||
  fail "manual mid-turn: row 25 '$(row "$work/rise.txt" 25)'"
went_on "manual mid-turn"

# A daemon that answers the check, takes the turn command and then drops the
# connection (or answers nonsense) and takes no more calls: the time-out
# message, soon, and the session goes on.
start_daemon() {  # start_daemon MODE: drop | nonsense | flood; sets $port
  rm -f "$work/port"
  python3 - "$1" "$work/port" <<'PY' &
import socket, sys
mode, port_file = sys.argv[1], sys.argv[2]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(4)
open(port_file + ".tmp", "w").write(str(listener.getsockname()[1]))
import os; os.rename(port_file + ".tmp", port_file)
az = 0.0
while True:
    conn, _ = listener.accept()
    f = conn.makefile("rwb", buffering=0)
    turned = False
    for line in f:
        words = line.decode(errors="replace").split()
        if not words:
            continue
        if words[0] == "\\dump_caps":  # a daemon's range, as rotctld gives it
            f.write(b"Caps dump for model:\t1\nMin Azimuth:\t\t0.00\nMax Azimuth:\t\t360.00\nRPRT 0\n")
            continue
        if words[0] == "p":
            if turned and mode == "nonsense":
                f.write(b"\x00\xff garbage\n")
                continue
            f.write(b"%.6f\n0.000000\n" % az)
        elif words[0] == "P":
            if mode == "flood":  # lines without end, until the program hangs up
                try:
                    while True:
                        f.write(b"0.00\n" * 256)
                except OSError:
                    turned = True
                    break
            f.write(b"RPRT 0\n")
            turned = True
            if mode == "drop":
                break
    conn.close()
    if turned:
        listener.close()
        break
PY
  daemon=$!
  for _ in $(seq 100); do [ -f "$work/port" ] && break; sleep 0.05; done
  port=$(cat "$work/port")
}
for mode in drop nonsense; do
  start_daemon "$mode"
  run "rotctld:127.0.0.1:$port" "K1{Enter}x{dump check}x$session"
  kill "$daemon" 2>/dev/null || true
  wait "$daemon" 2>/dev/null || true
  daemon=
  [ "$(row "$work/check.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "$mode: check"
  [ "$(row "$work/rise.txt" 25)" = "             Time out -- Suuntaohjaus ei toimi !" ] ||
    fail "$mode: row 25 '$(row "$work/rise.txt" 25)'"
  [ "$seconds" -lt 30 ] || fail "$mode: the lost daemon was waited for ($seconds s)"
  went_on "$mode"
done

# A daemon that answers the turn command with lines without end: dropped as
# flooding within a few kB, so the turn is over at once (nothing moved, row
# 25 left as it was) and the keys after it are taken.
start_daemon flood
run "rotctld:127.0.0.1:$port" "K1{Enter}x{dump check}x$session"
kill "$daemon" 2>/dev/null || true
wait "$daemon" 2>/dev/null || true
daemon=
[ "$(row "$work/check.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "flood: check"
[ "$(row "$work/rise.txt" 25)" = "" ] || fail "flood: row 25 '$(row "$work/rise.txt" 25)'"
[ "$seconds" -lt 5 ] || fail "flood: the turn took $seconds s"
went_on flood
echo "rotator faults: all passed"
