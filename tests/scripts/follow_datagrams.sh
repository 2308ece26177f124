#!/usr/bin/env bash
# The follow screen with datagrams WSJT-X does not send: in a network
# namespace of its own (loopback only, multicast on, nothing can leave),
# PALLOKE in tmux listens to a multicast group beside a second listener,
# which still gets every datagram; repeats, garbage, a cut and a too long
# datagram, an unknown schema, schema 3, a JTDX id, a call without a grid,
# H holding the target. Then English on unicast, and a port already taken.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux unshare ip python3
if [ -z "${FOLLOW_IN_NAMESPACE:-}" ]; then
  exec unshare -rn env FOLLOW_IN_NAMESPACE=1 bash "$0" "$@"
fi
ip link set lo up
ip link set lo multicast on
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
listener=
trap 'tm kill-server 2>/dev/null || true; [ -z "$listener" ] || kill "$listener" 2>/dev/null || true; remove_tree "$work"' EXIT
udp="python3 $SOURCE_DIR/tests/support/wsjtx_udp.py"
cp "$SOURCE_DIR"/data/*.DTA "$work/"
group=239.255.0.1
port=$($udp freeport)

# start LANGUAGE ADDRESS: PALLOKE to its follow screen (station KP20LE, the
# sun events of 21.6.1993, no steering), listening at ADDRESS.
start() {
  start_program_pane 80 30 \
    "cd '$work' && exec env PC_DISPLAY=tty LANG=C.UTF-8 LANGUAGE=$1 TERM=screen PALLOKE_WSJTX=$2 \
     PC_CLOCK=1993-06-21T14:00:05 '$BUILD_DIR/palloke' R 2>'$work/stderr'"
  wait_for "PALLOKE"
  # title, second screen, adapter; map colour (no), station by locator;
  # the offset; no steering; no real time, the sun events of a date; no map pick
  type_keys x x x "$3" "$4" K P 2 0 L E x 2 Enter "$3" "$3" "$4" 1 9 9 3 Enter 6 Enter 2 1 Enter "$3" w
}
# shown TEXT: the pane shows TEXT within 3 s.
shown() { PANE_WAIT_TENTHS=30 wait_for "$1"; }
status() { $udp status "$group" "$port" "$@"; }

$udp listen "$group" "$port" 60 >"$work/listener" &
listener=$!
for _ in $(seq 50); do grep -q listening "$work/listener" && break; sleep 0.1; done
start fi "$group:$port" e k
shown "Odotetaan WSJT-X:n tai JTDX:n DX-asemaa, $group:$port"
shown "WSJT-X $group:$port seurataan"
shown "Esc lopetus  H pito"
$udp heartbeat "$group" "$port"
status J ""
status JA1XYZ ""
status JA1XYZ PM95
shown "Suunta kohteeseen  52.2 etaisyys  7798 km  locator: PM95MM"
shown "JA1 / Japan ITU: 45 CQ: 25"
shown "AURINKO Nousu UTC 1933 20. 6. Keskip. UTC 0245 21. 6. Lasku UTC 0957 21. 6."
shown "WSJT-X 12.00."
first_time=$(pane | grep -o 'WSJT-X 12\.00\.[0-9][0-9]')
# Repeats and damage change nothing on the screen.
for _ in 1 2 3; do status JA1XYZ PM95; sleep 0.5; done
$udp garbage "$group" "$port"
$udp truncated "$group" "$port"
$udp oversized "$group" "$port"
status ZZ9ZZZ JJ00 --schema 4
sleep 1.5
pane | grep -qF "$first_time" || fail "a repeat or a damaged datagram was taken: $(pane | sed -n 18p)"
pane | grep -qF "ZZ9ZZZ" && fail "a datagram of an unknown schema was read"
# Schema 3, a JTDX id, a subsquare in small letters.
status VK2ABC QF56 --schema 3
shown "Suunta kohteeseen  77.3 etaisyys 15143 km  locator: QF56MM"
shown "VK2ABC"
status K1ABC FN31pr --id JTDX
shown "locator: FN31PR"
shown "JTDX 12.0"
# A call without a grid: its entity's position, marked as such.
status OH8X ""
shown "* maan paikka"
shown "Finland ITU: 18 CQ: 15"
# H holds the target: a new DX waits until H again.
type_keys h
shown "WSJT-X $group:$port PIDETTY"
status JA1XYZ PM95
sleep 2
pane | grep -qF "PM95MM" && fail "a held target was replaced"
type_keys h
shown "Suunta kohteeseen  52.2 etaisyys  7798 km  locator: PM95MM"
shown "WSJT-X $group:$port seurataan"
type_keys Escape
shown "Toinen kohdepaikka  k/e ?"
type_keys e
for _ in $(seq 100); do pane_dead && break; sleep 0.1; done
pane_dead || fail "PALLOKE did not end"
grep -qxF "palloke: WSJT-X: 4 datagrams ignored (1 not of the protocol, 1 cut short, 1 of an unknown schema, 1 too long)" \
  "$work/stderr" || fail "report: $(cat "$work/stderr")"
# The other listener of the group got every datagram.
kill "$listener" 2>/dev/null || true
wait "$listener" 2>/dev/null || true
listener=
calls=$(grep -v '^listening$' "$work/listener" | tr '\n' ' ')
[ "$calls" = "other J JA1XYZ JA1XYZ JA1XYZ JA1XYZ JA1XYZ other other ZZ9ZZZ ZZ9ZZZ VK2ABC K1ABC OH8X JA1XYZ " ] ||
  fail "the second listener got: $calls"

# English, on a unicast address.
start en "127.0.0.1:$port" n y
shown "Waiting for the DX of WSJT-X or JTDX, 127.0.0.1:$port"
shown "WSJT-X 127.0.0.1:$port following"
shown "Esc end  H hold"
$udp status 127.0.0.1 "$port" JA1XYZ PM95
shown "Bearing to target  52.2 distance  7798 km  locator: PM95MM"
$udp status 127.0.0.1 "$port" OH8X ""
shown "* DXCC entity"
type_keys h
shown "WSJT-X 127.0.0.1:$port HELD"
type_keys Escape
shown "Another target  y/n ?"
type_keys n

# A unicast port another program holds: said at once, and Esc leaves.
python3 -c "
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(('127.0.0.1', $port))
open('$work/held', 'w').close()
time.sleep(60)" &
listener=$!
for _ in $(seq 50); do [ -f "$work/held" ] && break; sleep 0.1; done
start fi "127.0.0.1:$port" e k
shown "WSJT-X 127.0.0.1:$port: portti on jo toisen ohjelman käytössä"
shown "WSJT-X 127.0.0.1:$port ei auki"
type_keys Escape
shown "Toinen kohdepaikka  k/e ?"
echo "follow datagrams: all passed"
