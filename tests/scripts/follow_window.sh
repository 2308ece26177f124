#!/usr/bin/env bash
# The follow screen in the SDL window under Xvfb: the window's wait wakes
# for datagrams too (through its watching thread), DX after DX, and the
# program waits without spinning. The window's last screen is read from
# the terminal it was started from (a pseudo-terminal of `script`) after
# SIGTERM; a screenshot is kept in build/artifacts/.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import script python3
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap "end_window_run KILL" EXIT
start_xvfb "$work"
udp="python3 $SOURCE_DIR/tests/support/wsjtx_udp.py"
port=$($udp freeport)
cp "$SOURCE_DIR"/data/*.DTA "$work/"
(cd "$work" && exec env SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl PALLOKE_WSJTX="127.0.0.1:$port" \
   PC_CLOCK=1993-06-21T14:00:05 script -qfec "'$BUILD_DIR/palloke' R" "$work/terminal" >/dev/null 2>&1) &
program_pid=$!
find_window PALLOKE "$work/terminal"
palloke_pid=
for _ in $(seq 50); do
  palloke_pid=$(pgrep -P "$(pgrep -P "$program_pid" script || echo "$program_pid")" -x palloke || true)
  [ -n "$palloke_pid" ] && break
  sleep 0.1
done
[ -n "$palloke_pid" ] || fail "no palloke process under script"
# Station KP20LE, no steering, the sun events of 21.6.1993, the follow screen.
for key in x x x e k K P 2 0 L E x 2 Return e e k 1 9 9 3 Return 6 Return 2 1 Return e w; do
  xdotool key --window "$window" "$key"
  sleep 0.15
done
sleep 1
$udp status 127.0.0.1 "$port" JA1XYZ PM95
sleep 2
$udp status 127.0.0.1 "$port" VK2ABC QF56
sleep 2
import -window "$window" "$artifacts/follow_window.png" 2>/dev/null || true
# Waiting for the next DX costs next to no CPU.
read -r cpu _ < <(cpu_and_wakeups_over "$palloke_pid" 3)
awk -v c="$cpu" 'BEGIN { exit !(c < 2) }' || fail "the follow screen uses $cpu % of a core while it waits"
kill -TERM "$palloke_pid"
program_ends 100 || fail "PALLOKE did not end at SIGTERM"
screen=$(tr -d '\r' <"$work/terminal")
grep -qF "Suunta kohteeseen  77.3 etaisyys 15143 km  locator: QF56MM" <<<"$screen" ||
  { echo "$screen" | tail -30; ls -la "$artifacts/follow_window.png"; fail "the second DX is not on the window's last screen"; }
grep -qF "VK2ABC" <<<"$screen" || fail "no call in the readout"
grep -qF "WSJT-X 127.0.0.1:$port seurataan" <<<"$screen" || fail "no status row"
echo "follow window: all passed"
