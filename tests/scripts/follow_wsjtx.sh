#!/usr/bin/env bash
# The follow screen against the real WSJT-X (Debian's wsjtx, no radio, no
# sound card) under a private Xvfb, with a fresh HOME and settings file that
# send its UDP to a free port of 127.0.0.1. Its DX is set by Configure
# messages (type 15) sent to its own UDP port, as a logging program would.
# PALLOKE runs in tmux on the follow screen in real time, steering Hamlib's
# dummy rotator behind rotctld: each DX is shown and turned to, a garbage
# datagram changes nothing, and the same DX again moves nothing.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb tmux wsjtx rotctld ss python3
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
wsjtx_pid= daemon=
cleanup() {
  tm kill-server 2>/dev/null || true
  [ -z "$wsjtx_pid" ] || kill "$wsjtx_pid" 2>/dev/null || true
  [ -z "$daemon" ] || kill "$daemon" 2>/dev/null || true
  [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  remove_tree "$work"
}
trap cleanup EXIT
udp="python3 $SOURCE_DIR/tests/support/wsjtx_udp.py"
listen_port=$($udp freeport)
rotator_port=$($udp freeport tcp)

# WSJT-X as a new user sets it up: station, and the UDP server to report to.
mkdir -p "$work/home/.config" "$work/run"
cat >"$work/home/.config/WSJT-X.ini" <<EOF
[Configuration]
MyCall=OH2XYZ
MyGrid=KP20LE
AcceptUDPRequests=true
UDPServer=127.0.0.1
UDPServerPort=$listen_port
EOF
start_xvfb "$work"
(cd "$work/home" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
   XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/run" QT_QPA_PLATFORM=xcb wsjtx \
   >"$work/wsjtx.log" 2>&1) &
wsjtx_pid=$!
# WSJT-X's own UDP port (it takes Configure there); only its process has it
# (this one's: other runs of WSJT-X may share the machine).
wsjtx_port=
for _ in $(seq 600); do  # a loaded machine starts it slowly
  wsjtx_port=$(ss -uanpH 2>/dev/null | awk -v pid="pid=$wsjtx_pid," '/"wsjtx"/ && index($0, pid) {print $4}' |
    sed 's/.*://' | head -1)
  [ -n "$wsjtx_port" ] && break
  sleep 0.1
done
[ -n "$wsjtx_port" ] || { cat "$work/wsjtx.log"; fail "WSJT-X opened no UDP port"; }

rotctld -m 1 -T 127.0.0.1 -t "$rotator_port" -vvvvv >"$work/rotctld.log" 2>&1 &
daemon=$!
azimuth() {
  python3 - "$rotator_port" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall(b"p\n")
print(s.makefile().readline().strip())
PY
}
for _ in $(seq 100); do azimuth >/dev/null 2>&1 && break; sleep 0.05; done
# azimuth_reaches VALUE: up to 60 s until the dummy stands at VALUE.
azimuth_reaches() {
  local now
  for _ in $(seq 600); do
    now=$(azimuth)
    [ "$now" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the dummy rotator stands at $now, not at $1"
}
position_commands() { grep -c "^rotctl(d): P '" "$work/rotctld.log" || true; }

cp "$SOURCE_DIR"/data/*.DTA "$work/"
start_program_pane 80 30 \
  "cd '$work' && exec env PALLOKE_WSJTX=127.0.0.1:$listen_port PC_LPT1=rotctld:127.0.0.1:$rotator_port \
   PC_DISPLAY=tty LANG=C.UTF-8 TERM=screen '$BUILD_DIR/palloke' R 2>'$work/stderr'"
wait_for "Paikan määritys maapallon kartalla"
type_keys x
wait_for "PALLOKE.DOC"
type_keys x
wait_for "grafiikan olevan"
type_keys x
wait_for "Kartan värikomento muutetaan k/e ?"
type_keys e
wait_for "Asemapaikka annetaan Maidenhead-locatorilla"
type_keys k K P 2 0 L E
wait_for "Asemapaikan locator: KP20LE"
type_keys x
wait_for "Erotus (Paikallinen aika - UTC) tuntia ?"
type_keys 2 Enter
wait_for "Antennien ohjaus  k/e ?"
type_keys k 1 Enter
wait_for "Kun valmista, paina jotain"
type_keys x
wait_for "Automaattinen suunnan ohjaus on käytössä"
type_keys x
wait_for "Laskenta tosiajassa k/e ?"
type_keys k e
wait_for "WSJT-X, JTDX <W>"
wait_for "Valinta  C, M tai W  ?"
type_keys w
wait_for "Odotetaan WSJT-X:n tai JTDX:n DX-asemaa, 127.0.0.1:$listen_port"
wait_for "WSJT-X 127.0.0.1:$listen_port seurataan"

# dx_shown CALL LINE: the result line and the call within 2 s of the Configure.
dx_shown() {
  PANE_WAIT_TENTHS=20 wait_for "$2"
  PANE_WAIT_TENTHS=1 wait_for "$1"
}
$udp configure "$wsjtx_port" JA1XYZ PM95
dx_shown JA1XYZ "Suunta kohteeseen  52.2 etaisyys  7798 km  locator: PM95MM"
wait_for "JA1 / Japan ITU: 45 CQ: 25"
wait_for "Aurinko UTC"
azimuth_reaches 52.20
wait_for "Antennin ohjaus: Suuntaohjaus valmis"

$udp garbage 127.0.0.1 "$listen_port"
$udp configure "$wsjtx_port" VK2ABC QF56
dx_shown VK2ABC "Suunta kohteeseen  77.3 etaisyys 15143 km  locator: QF56MM"
wait_for "VK2 / Australia ITU: 59 CQ: 30"
azimuth_reaches 77.30

# The same DX three more times: WSJT-X sends its Status again, nothing moves.
for _ in 1 2 3; do
  $udp configure "$wsjtx_port" VK2ABC QF56
  sleep 1.5
done
[ "$(position_commands)" = 2 ] || fail "$(position_commands) position commands reached rotctld, not 2"
pane | grep -qF "JA1XYZ" && fail "the first DX is still on the screen"

# Esc leaves the screen for the other-target question; the report of what
# was ignored comes at the end.
type_keys Escape
wait_for "Toinen kohdepaikka  k/e ?"
type_keys e
for _ in $(seq 100); do pane_dead && break; sleep 0.1; done
pane_dead || fail "PALLOKE did not end"
grep -qF "palloke: WSJT-X: 1 datagrams ignored (1 not of the protocol" "$work/stderr" ||
  fail "no report of the garbage datagram: $(cat "$work/stderr")"
echo "follow wsjtx: all passed"
