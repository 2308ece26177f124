#!/usr/bin/env bash
# The follow screen in the SDL window under Xvfb: the window's wait wakes
# for datagrams too (through its watching thread), DX after DX: the result
# row at the top of the window changes with each DX without a key, the
# garbage datagram is counted on standard error at the end, and the program
# waits without spinning. The screenshots are kept in build/artifacts/.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import convert compare python3
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap "end_window_run KILL" EXIT
start_xvfb "$work"
udp="python3 $SOURCE_DIR/tests/support/wsjtx_udp.py"
port=$($udp freeport)
cp "$SOURCE_DIR"/data/*.DTA "$work/"
(cd "$work" && exec env SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl PALLOKE_WSJTX="127.0.0.1:$port" \
   PC_CLOCK=1993-06-21T14:00:05 "$BUILD_DIR/palloke" R >"$work/program.log" 2>"$work/stderr") &
program_pid=$!
find_window PALLOKE "$work/program.log"
# top NAME: the window's first text rows (the result line) as NAME.png.
top() {
  import -window "$window" "$artifacts/follow_window_$1.png" 2>/dev/null
  convert "$artifacts/follow_window_$1.png" -resize 640x480! -crop 640x32+0+0 +repage "$work/$1.png"
}
differ() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" != 0 ]; }
# Station KP20LE, no steering, the sun events of 21.6.1993, the follow screen.
for key in x x x e k K P 2 0 L E x 2 Return e e k 1 9 9 3 Return 6 Return 2 1 Return e w; do
  xdotool key --window "$window" "$key"
  sleep 0.15
done
sleep 1.5
top waiting
$udp status 127.0.0.1 "$port" JA1XYZ PM95
sleep 2
top first
$udp garbage 127.0.0.1 "$port"
$udp status 127.0.0.1 "$port" VK2ABC QF56
sleep 2
top second
differ waiting first || fail "the first DX did not show in the window"
differ first second || fail "the second DX did not show in the window"
# Waiting for the next DX costs next to no CPU.
read -r cpu _ < <(cpu_and_wakeups_over "$program_pid" 3)
awk -v c="$cpu" 'BEGIN { exit !(c < 5) }' || fail "the follow screen uses $cpu % of a core while it waits"
kill -TERM "$program_pid"
program_ends 100 || fail "PALLOKE did not end at SIGTERM"
[ "$status" = 0 ] || { cat "$work/stderr"; fail "exit code $status at SIGTERM"; }
grep -qF "palloke: WSJT-X: 1 datagrams ignored (1 not of the protocol" "$work/stderr" ||
  fail "no report of the garbage datagram: $(cat "$work/stderr")"
echo "follow window: all passed"
