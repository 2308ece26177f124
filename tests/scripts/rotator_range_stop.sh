#!/usr/bin/env bash
# PALLOKE and Hamlib's dummy rotator (range -180..450) behind rotctld, on
# free ports of 127.0.0.1: every turn takes the shortest way the range
# allows from where the antenna stands (from 350 the bearing 10 is 370),
# PALLOKE_ROTATOR_RANGE narrows the range (-180:180: the bearing 200 is
# -160), Esc stops a turn (rotctld's S) and row 25 says where, and
# PALLOKE_PARK turns the antenna to its park at the program's end.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need rotctld python3
work=$(mktemp -d)
daemons=()
stop_daemons() { local d; for d in "${daemons[@]}"; do kill "$d" 2>/dev/null || true; wait "$d" 2>/dev/null || true; done; }
trap 'stop_daemons; rm -rf "$work"' EXIT
row() { [ -f "$1" ] || { echo "no dump ${1##*/}"; return; }; sed -n "$2p" "$1" | sed 's/ *$//'; }
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
ask() {  # ask PORT COMMAND: one command to the daemon, its first reply line
  python3 - "$1" "$2" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall((sys.argv[2] + "\n").encode())
print(s.makefile().readline().strip())
PY
}
start_daemon() {  # start_daemon: a dummy on a free port, its port in $port
  port=$(free_port)
  rotctld -m 1 -T 127.0.0.1 -t "$port" >/dev/null 2>&1 &
  daemons+=($!)
  for _ in $(seq 100); do ask "$port" p >/dev/null 2>&1 && return 0; sleep 0.05; done
  fail "rotctld did not start"
}
wait_at() {  # wait_at PORT AZIMUTH SECONDS: until the dummy stands there
  local tries=$(( $3 * 10 ))
  for _ in $(seq "$tries"); do [ "$(ask "$1" p)" = "$2" ] && return 0; sleep 0.1; done
  fail "the dummy on $1 did not reach $2 (at $(ask "$1" p))"
}
cp "$SOURCE_DIR"/data/*.DTA "$work/"
rm "$work/ANTACTRL.DTA"
# Start screens, station KP20LE, steering through LPT1, the sun events of
# a date, then a target typed by locator.
session='xxxEKKP20LEx2{Enter}K1{Enter}xxEK1993{Enter}6{Enter}21{Enter}EMLK'
run() {  # run PORT KEYS [SETTING...]: a headless run; sets $code
  local port=$1 keys=$2
  shift 2
  printf '%s' "$keys" > "$work/keys"
  set +e
  (cd "$work" && env PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_LPT1="rotctld:127.0.0.1:$port" \
     PC_KEYS=keys PC_DUMP_DIR="$work" PALLOKE_ROTATOR_TIMEOUT=600 "$@" \
     timeout 200 "$BUILD_DIR/palloke" R >/dev/null 2>"$work/err")
  code=$?
  set -e
}

# Two dummies sent ahead to where the range checks begin (6 degrees a
# second: 350 takes a minute), while the stop is checked on a third.
start_daemon; from350=$port
start_daemon; from25=$port
ask "$from350" "P 350 0" >/dev/null
ask "$from25" "P 25 0" >/dev/null

# Esc at the start of a long turn (KO16FI, bearing 200.0, sent as -160
# from 0): the dummy is stopped and stays; row 25 says where it stands, in
# Finnish and in English. (The headless keys give the Esc at the first
# look; tests/scripts/rotator_stop_terminal.sh stops a turn under way.)
stop_check() {  # stop_check EXPECTED_ROW25_PREFIX [SETTING...]
  local prefix=$1
  shift
  start_daemon; stopping=$port
  run "$stopping" "$stop_session" "$@"
  [ "$code" = 0 ] || fail "stopped turn: exit code $code ($(cat "$work/err"))"
  stopped_at=$(ask "$stopping" p)
  sleep 1
  [ "$(ask "$stopping" p)" = "$stopped_at" ] || fail "the dummy still turns after Esc: $stopped_at, then $(ask "$stopping" p)"
  # The bearing shown is the dummy's azimuth to the tenth (a half either way).
  local line shown
  line=$(row "$work/stopped.txt" 25)
  shown=${line#"             $prefix "}
  [ "$shown" != "$line" ] || fail "row 25 after Esc: $line"
  python3 -c "import sys; sys.exit(not abs(float(sys.argv[1]) - float(sys.argv[2]) % 360) <= 0.051)" "$shown" "$stopped_at" ||
    fail "row 25 after Esc: $line (the dummy at $stopped_at)"
  grep -q "$another" "$work/another.txt" || fail "the session went on after the stop"
}
stop_session="${session}KO16FI{Esc}{dump stopped}a{dump noon}b{dump set}c{dump another}E"
another='Toinen kohdepaikka  k/e ?'
stop_check "Antennin ohjaus: Pysäytetty, suunta"
[ "$(row "$work/stopped.txt" 1)" = "  Suunta kohteeseen 200.0 etaisyys   450 km  locator: KO16FI" ] ||
  fail "result line: $(row "$work/stopped.txt" 1)"
stop_session="xxxNYKP20LEx2{Enter}Y1{Enter}xxNY1993{Enter}6{Enter}21{Enter}NMLYKO16FI{Esc}{dump stopped}a{dump noon}b{dump set}c{dump another}N"
another='Another target  y/n ?'
stop_check "Antenna control: stopped at bearing" LANGUAGE=en

# From 25, with the range narrowed to -180:180, the bearing 200 is -160
# (on the dummy's own range it would be 200, the shorter way from 25).
wait_at "$from25" 25.00 10
run "$from25" "${session}KO16FI{dump rise}a{dump noon}b{dump set}c{dump another}E" PALLOKE_ROTATOR_RANGE=-180:180
[ "$code" = 0 ] || fail "narrowed range: exit code $code ($(cat "$work/err"))"
[ "$(row "$work/rise.txt" 25)" = "             Antennin ohjaus: Suuntaohjaus valmis" ] || fail "-160: $(row "$work/rise.txt" 25)"
[ "$(ask "$from25" p)" = "-160.00" ] || fail "bearing 200 on -180:180 left the dummy at $(ask "$from25" p)"

# From 350 the bearing 10 (KP47BD) is reached at 370, over the overlap,
# not by 340 degrees back; at the end the antenna parks at bearing 90,
# which from 370 is 450.
wait_at "$from350" 350.00 90
run "$from350" "${session}KP47BD{dump rise}a{dump noon}b{dump set}c{dump another}E" PALLOKE_PARK=90
[ "$code" = 0 ] || fail "over the overlap: exit code $code ($(cat "$work/err"))"
[ "$(row "$work/rise.txt" 1)" = "  Suunta kohteeseen  10.0 etaisyys   788 km  locator: KP47BD" ] ||
  fail "result line: $(row "$work/rise.txt" 1)"
[ "$(row "$work/rise.txt" 25)" = "             Antennin ohjaus: Suuntaohjaus valmis" ] || fail "370: $(row "$work/rise.txt" 25)"
sleep 1
position=$(ask "$from350" p)
python3 -c "import sys; a=float(sys.argv[1]); sys.exit(not (370 < a <= 450))" "$position" ||
  fail "after 370 the dummy should turn on to its park at 450, it stands at $position"
wait_at "$from350" 450.00 30
echo "rotator range and stop: all checks passed"
