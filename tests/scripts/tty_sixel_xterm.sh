#!/usr/bin/env bash
# PALLOKE in a real sixel terminal: xterm as a VT340 (default resources) on
# a private X server says it draws sixels, and the map arrives in pixels:
# the share of land in the picture is that of the headless screen of the
# same session, at 90x30 and at 140x45 (within xterm's largest image), after
# a bell's flash and after the window has grown. The screenshots stay in
# build/pictures/tty_sixel_xterm/.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xterm xdotool import convert python3
work=$(mktemp -d)
trap end_window_run EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
pictures="$BUILD_DIR/pictures/tty_sixel_xterm"
rm -rf "$pictures"
mkdir -p "$pictures"
keys=(x x x E K K P 2 0 L E x 2 Return E E K 1 9 9 3 Return 6 Return 2 1 Return E M L K F N 2 0 X R)

# The same session headless, for the picture it should show.
(cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_DUMP_DIR="$work/headless" \
   PC_KEYS='xxxEKKP20LEx2{Enter}EEK1993{Enter}6{Enter}21{Enter}EMLKFN20XR{dump map}' "$BUILD_DIR/palloke" R >/dev/null) || true
[ -f "$work/headless/map.png" ] || fail "no headless map"

# share_of_land PNG: the share of light green among the pixels of the
# picture (the box around the dark blue paper), as a fraction.
share_of_land() {
  convert "$1" -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
near = lambda p, c: all(abs(a - b) < 40 for a, b in zip(p, c))
left, top, right, bottom, land = width, height, -1, -1, 0
for y in range(height):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    for x in range(0, width):
        p = row[3 * x:3 * x + 3]
        if near(p, (0, 0, 0xAA)):
            left, right, top, bottom = min(left, x), max(right, x), min(top, y), max(bottom, y)
        elif near(p, (0x55, 0xFF, 0x55)):
            land += 1
if right < 0:
    print("0 0")
else:
    print(land / ((right - left + 1) * (bottom - top + 1)), right - left + 1)
'
}
read -r expected _ <<<"$(share_of_land "$work/headless/map.png")"
near_expected() { python3 -c "import sys; sys.exit(0 if abs($1 - $expected) <= 0.05 * $expected else 1)"; }

# expect_map NAME [WIDER_THAN]: up to 10 s until xterm's window shows the
# map (wider than WIDER_THAN pixels); the screenshot is kept as NAME.png;
# sets width to the map's.
expect_map() {
  local got=0
  width=0
  for _ in $(seq 20); do
    sleep 0.5
    import -window "$window" "$pictures/$1.png" 2>/dev/null || continue
    read -r got width <<<"$(share_of_land "$pictures/$1.png")"
    near_expected "$got" && [ "$width" -gt "${2:-0}" ] &&
      { echo "$1: land $got of the picture, headless $expected; $width pixels wide"; return 0; }
  done
  fail "$1: land share in xterm $got, headless $expected, $width pixels wide (screenshot build/pictures/tty_sixel_xterm/$1.png)"
}

# start_xterm COLUMNSxROWS: PALLOKE in a new xterm, which finds sixels
# from xterm's answer (no PC_TERM_GRAPHICS); sets window.
start_xterm() {
  if [ -n "${program_pid:-}" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  XTERM_GEOMETRY=$1 start_palloke_in_xterm "$work" PC_CLOCK=2026-06-21T14:00:05
  for key in "${keys[@]}"; do xdotool key --window "$window" "$key"; sleep 0.1; done
}
type_in_xterm() { local key; for key in "$@"; do xdotool key --window "$window" "$key"; sleep 0.1; done; }

start_xvfb "$work" 1600x1200x24
start_xterm 90x30
expect_map map-90x30
first_width=$width
# A refused year over the map rings the bell: the map is there after the flash.
type_in_xterm a b c K E K
sleep 0.5
type_in_xterm a b c Return
sleep 1
expect_map bell-90x30
# The window grows: the map is drawn anew at the new size.
xdotool windowsize "$window" 1200 800
sleep 1
expect_map grown-90x30 $((first_width * 5 / 4))
# Larger than xterm's largest sixel image (1000x1000): within it, not black.
start_xterm 140x45
expect_map map-140x45
# The whole picture on the screen: the top text row is not cut by a scroll.
python3 - "$pictures/map-140x45.png" <<'PY' || fail "the 140x45 picture does not start at the top"
import subprocess, sys
ppm = subprocess.run(["convert", sys.argv[1], "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
parts = ppm.split(maxsplit=4)
width, pixels = int(parts[1]), parts[4]
# The blue paper reaches the window's first rows.
row = pixels[2 * width * 3:3 * width * 3]
blue = sum(1 for x in range(width) if abs(row[3 * x + 2] - 0xAA) < 40 and row[3 * x] < 40)
sys.exit(0 if blue > width // 4 else 1)
PY
echo "ok: sixel map in xterm ($pictures)"
