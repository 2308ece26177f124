#!/usr/bin/env bash
# The azimuthal map with a target in Japan and the real-time sun where a
# user sees it: PALLOKE's SDL window on a private X server, xterm as a
# VT340 (sixels) and a tmux pane in character art (symbols, at the sunrise
# pause, against its golden). The window and xterm must show the map's land
# in the share the headless screen of the same session has; the screenshots
# are kept in BUILD_DIR (azimuthal_window.png, azimuthal_sixel.png,
# azimuthal_symbols.txt) to be looked at.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xterm xdotool import convert python3 tmux
work=$(mktemp -d)
trap 'end_window_run; tmux -L "azimuthal$$" kill-server 2>/dev/null || true' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
keys=(x x x E K K P 2 0 L E x 2 Return E K E M L K P M 9 5 T Q)
export PALLOKE_MAP=azimuthal

(cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_DUMP_DIR="$work/headless" \
   PC_KEYS='xxxEKKP20LEx2{Enter}EKEMLKPM95TQ{dump map}{F10}E' "$BUILD_DIR/palloke" R >/dev/null) || true
[ -f "$work/headless/map.png" ] || fail "no headless map"

# share_of_land PNG: light green among the pixels of the box round the
# dark blue paper.
share_of_land() {
  convert "$1" -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
near = lambda p, c: all(abs(a - b) < 40 for a, b in zip(p, c))
left, top, right, bottom, land = width, height, -1, -1, 0
for y in range(0, height, 2):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    for x in range(0, width, 2):
        p = row[3 * x:3 * x + 3]
        if near(p, (0, 0, 0xAA)):
            left, right, top, bottom = min(left, x), max(right, x), min(top, y), max(bottom, y)
        elif near(p, (0x55, 0xFF, 0x55)):
            land += 1
print(0 if right < 0 else 4 * land / ((right - left + 1) * (bottom - top + 1)))
'
}
close_enough() { python3 -c "import sys; sys.exit(0 if abs($1 - $2) <= 0.1 * $2 else 1)"; }
expected=$(share_of_land "$work/headless/map.png")

# watch NAME WINDOW: screenshots of the window until its land agrees.
watch() {
  local got=0
  for _ in $(seq 20); do
    sleep 0.5
    import -window "$2" "$work/$1.png" 2>/dev/null || continue
    got=$(share_of_land "$work/$1.png")
    close_enough "$got" "$expected" && break
  done
  cp "$work/$1.png" "$BUILD_DIR/azimuthal_$1.png"
  close_enough "$got" "$expected" || fail "$1: land $got of the picture, headless $expected"
  echo "ok: $1 (land $got of the picture, headless $expected), build/azimuthal_$1.png"
}

start_xvfb "$work" 1600x1200x24
(cd "$work" && SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl PC_CLOCK=2026-06-21T14:00:05 exec "$BUILD_DIR/palloke" R) \
  >"$work/program.log" 2>&1 &
program_pid=$!
find_window PALLOKE "$work/program.log"
for key in "${keys[@]}"; do xdotool key --window "$window" "$key"; sleep 0.1; done
watch window "$window"
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; program_pid=""

start_palloke_in_xterm "$work" PC_CLOCK=2026-06-21T14:00:05 PALLOKE_MAP=azimuthal
for key in "${keys[@]}"; do xdotool key --window "$window" "$key"; sleep 0.1; done
watch sixel "$window"
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; program_pid=""

# Character art in tmux at the sunrise pause of the same target (no clock
# on the screen), against its golden (UPDATE_GOLDEN=1 writes it anew).
tmux -L "azimuthal$$" -f /dev/null new-session -d -x 80 -y 30 -s main \
  "cd '$work' && env LANG=C.UTF-8 TERM=screen-256color PC_DISPLAY=tty PC_TERM_GRAPHICS=symbols PALLOKE_MAP=azimuthal '$BUILD_DIR/palloke' R; sleep 30"
sleep 1
for key in x x x E K K P 2 0 L E x 2 Enter E E K 1 9 9 3 Enter 6 Enter 2 1 Enter E M L K P M 9 5 T Q; do
  tmux -L "azimuthal$$" send-keys -t main "$key"; sleep 0.1
done
golden="$SOURCE_DIR/tests/golden/azimuthal/japan.symbols.txt"
for _ in $(seq 20); do
  sleep 0.5
  tmux -L "azimuthal$$" capture-pane -p -t main > "$BUILD_DIR/azimuthal_symbols.txt"
  grep -q 'AURINKO Nousu' "$BUILD_DIR/azimuthal_symbols.txt" && break
done
sleep 1
tmux -L "azimuthal$$" capture-pane -p -t main > "$BUILD_DIR/azimuthal_symbols.txt"
if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then cp "$BUILD_DIR/azimuthal_symbols.txt" "$golden"; fi
diff -u "$golden" "$BUILD_DIR/azimuthal_symbols.txt" || fail "symbols: the character art differs from its golden"
echo "ok: symbols, build/azimuthal_symbols.txt"
