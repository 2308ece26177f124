#!/usr/bin/env bash
# Loggers turning the antenna on the follow screen: PALLOKE in tmux steers
# Hamlib's dummy rotator (rotctld, range -180..450) and takes N1MM Logger+'s
# rotor packets and PstRotator's commands from synthetic senders, all on
# free ports of 127.0.0.1; a listener takes the heading N1MM gets back.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux rotctld python3
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
daemon= listener=
trap 'tm kill-server 2>/dev/null || true; for p in $daemon $listener; do kill "$p" 2>/dev/null || true; done; remove_tree "$work"' EXIT
rotor="python3 $SOURCE_DIR/tests/support/rotor_udp.py"
cp "$SOURCE_DIR"/data/*.DTA "$work/"
daemon_port=$(python3 $SOURCE_DIR/tests/support/wsjtx_udp.py freeport tcp)
rotctld -m 1 -T 127.0.0.1 -t "$daemon_port" >/dev/null 2>&1 &
daemon=$!
azimuth() {
  python3 - "$daemon_port" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall(b"p\n")
print(s.makefile().readline().strip())
PY
}
wait_at() {  # wait_at AZIMUTH SECONDS: until the dummy stands there
  for _ in $(seq $(( $2 * 10 ))); do [ "$(azimuth)" = "$1" ] && return 0; sleep 0.1; done
  fail "the dummy did not reach $1 (it stands at $(azimuth))"
}
for _ in $(seq 100); do azimuth >/dev/null 2>&1 && break; sleep 0.05; done
n1mm=$($rotor freepair)
pst=$($rotor freepair)
heading=$($rotor freepair)
wsjtx=$($rotor freepair)
$rotor listen "$heading" 240 >"$work/headings" &
listener=$!
for _ in $(seq 50); do grep -q listening "$work/headings" && break; sleep 0.1; done
turn() { $rotor send "$n1mm" "<N1MMRotor><rotor>Beam</rotor><goazi>$1</goazi><offset>0.0</offset><bidirectional>0</bidirectional><freqband>14.0</freqband></N1MMRotor>"; }

start_program_pane 80 30 \
  "cd '$work' && exec env PC_DISPLAY=tty LANG=C.UTF-8 TERM=screen PC_LPT1=rotctld:127.0.0.1:$daemon_port \
   PALLOKE_WSJTX=127.0.0.1:$wsjtx PALLOKE_N1MM=127.0.0.1:$n1mm PALLOKE_N1MM_ROTOR=Beam \
   PALLOKE_N1MM_HEADING_PORT=$heading PALLOKE_PSTROTATOR=127.0.0.1:$pst PALLOKE_ROTATOR_TIMEOUT=300 \
   PC_CLOCK=1993-06-21T14:00:05 '$BUILD_DIR/palloke' R 2>'$work/stderr'"
wait_for "PALLOKE"
# A packet before the follow screen finds no port (it opens with the
# follow screen) and turns nothing.
turn 45.0
# Title, second screen, adapter; map colour (no), station KP20LE; the
# offset; steering on LPT1; no real time, the sun events of a date; no map
# pick; the follow screen.
type_keys x x x e k K P 2 0 L E x 2 Enter k 1 Enter
wait_for "paina jotain"
type_keys x
wait_for "Automaattinen suunnan ohjaus on"
type_keys x
wait_for "Laskenta tosiajassa k/e ?"
type_keys e k 1 9 9 3 Enter 6 Enter 2 1 Enter e w
wait_for "Odotetaan WSJT-X:n tai JTDX:n DX-asemaa"
[ "$(azimuth)" = "0.00" ] || fail "the packet sent before the follow screen turned the dummy to $(azimuth)"

# N1MM turns the antenna to 123.0: the dummy gets there, the box says so,
# and the heading goes back as "Beam @ 1230".
turn 123.0
wait_for "N1MM  123.0"
wait_at 123.00 40
for _ in $(seq 50); do grep -qx "Beam @ 1230" "$work/headings" && break; sleep 0.1; done
grep -qx "Beam @ 1230" "$work/headings" || fail "no heading 1230 came: $(tail -3 "$work/headings")"

# A stop while it turns (to 250): the dummy stands still within a second.
turn 250.0
sleep 2
$rotor send "$n1mm" "<N1MMRotor><stop><rotor>Beam</rotor><freqband>14.0</freqband></stop></N1MMRotor>"
sleep 1
after_1s=$(azimuth)
sleep 1
[ "$(azimuth)" = "$after_1s" ] || fail "the dummy still turns a second after the stop: $after_1s, then $(azimuth)"
python3 -c "import sys; sys.exit(not 125 < float(sys.argv[1]) < 240)" "$after_1s" || fail "stopped at $after_1s"
wait_for "Antennin ohjaus: Pysäytetty, suunta"

# Malformed packets move nothing.
for packet in "<N1MMRotor><rotor>Beam</rotor><goazi>NaN</goazi></N1MMRotor>" \
              "<N1MMRotor><rotor>Beam</rotor><goazi>400</goazi></N1MMRotor>" \
              "<!DOCTYPE a [<!ENTITY b \"30\">]><N1MMRotor><rotor>Beam</rotor><goazi>&b;</goazi></N1MMRotor>" \
              "<N1MMRotor><rotor>Other</rotor><goazi>30</goazi></N1MMRotor>" \
              "<N1MMRotor><rotor>Beam</rotor><goazi>30" "garbage"; do
  $rotor send "$n1mm" "$packet"
done
for packet in "<PST><AZIMUTH>-5</AZIMUTH></PST>" "<PST><AZIMUTH>inf</AZIMUTH></PST>" "<PST><QRA>KP20LE</QRA></PST>"; do
  $rotor send "$pst" "$packet"
done
sleep 2
[ "$(azimuth)" = "$after_1s" ] || fail "a malformed packet turned the dummy to $(azimuth)"

# PstRotator turns it to 200 and is told where it stands.
$rotor send "$pst" "<PST><AZIMUTH>200</AZIMUTH></PST>"
wait_for "PstRot  200.0"
wait_at 200.00 40
[ "$($rotor query "$pst")" = "'AZ:200\\r'" ] || fail "the position answer: $($rotor query "$pst")"

# From 350 the bearing 10 is reached at 370, over the overlap.
$rotor send "$pst" "<PST><AZIMUTH>350</AZIMUTH></PST>"
wait_at 350.00 40
turn 10.0
wait_at 370.00 20
for _ in $(seq 50); do grep -qx "Beam @ 100" "$work/headings" && break; sleep 0.1; done
grep -qx "Beam @ 100" "$work/headings" || fail "the heading at 370 is not 100: $(tail -3 "$work/headings")"

# A WSJT-X DX after it takes over: the antenna turns to the DX.
python3 "$SOURCE_DIR/tests/support/wsjtx_udp.py" status 127.0.0.1 "$wsjtx" OH8X KP68MX
wait_for "locator: KP68MX"
pane | grep -qF "N1MM  10.0" && fail "the logger's line stayed after the DX"
wait_at 377.90 30

type_keys Escape
wait_for "Toinen kohdepaikka  k/e ?"
turn 90.0   # another screen: counted, not acted on
sleep 0.5
type_keys e
for _ in $(seq 100); do pane_dead && break; sleep 0.1; done
pane_dead || fail "PALLOKE did not end"
[ "$(azimuth)" = "377.90" ] || fail "a packet outside the follow screen turned the dummy to $(azimuth)"
grep -qxF "palloke: N1MM 127.0.0.1:$n1mm: 4 taken, 6 ignored (1 with a DTD or entities, 3 malformed, 1 out of range, 1 for another rotor), 1 outside the follow screen" \
  "$work/stderr" || fail "N1MM counts: $(cat "$work/stderr")"
grep -qxF "palloke: PstRotator 127.0.0.1:$pst: 3 taken, 3 ignored (1 malformed, 1 out of range, 1 not supported)" \
  "$work/stderr" || fail "PstRotator counts: $(cat "$work/stderr")"
echo "follow loggers: all passed"
