#!/usr/bin/env bash
# PALLOKE in a real sixel terminal: xterm as a VT340 on a private X server
# says it draws sixels, and the map arrives in pixels: the share of land in
# the picture is that of the headless screen of the same session.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xterm xdotool import convert python3
work=$(mktemp -d)
trap end_window_run EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
keys=(x x x E K K P 2 0 L E x 2 Return E E K 1 9 9 3 Return 6 Return 2 1 Return E M L K F N 2 0 X R)

# The same session headless, for the picture it should show.
(cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_DUMP_DIR="$work/headless" \
   PC_KEYS='xxxEKKP20LEx2{Enter}EEK1993{Enter}6{Enter}21{Enter}EMLKFN20XR{dump map}' "$BUILD_DIR/palloke" R >/dev/null) || true
[ -f "$work/headless/map.png" ] || fail "no headless map"

start_xvfb "$work" 1280x1024x24
# The program finds sixels from xterm's answer (no PC_TERM_GRAPHICS).
start_palloke_in_xterm "$work" PC_CLOCK=2026-06-21T14:00:05
for key in "${keys[@]}"; do xdotool key --window "$window" "$key"; sleep 0.1; done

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
    print("0")
else:
    print(land / ((right - left + 1) * (bottom - top + 1)))
'
}
expected=$(share_of_land "$work/headless/map.png")
got=0
for _ in $(seq 20); do
  sleep 0.5
  import -window "$window" "$work/xterm.png" 2>/dev/null || continue
  got=$(share_of_land "$work/xterm.png")
  python3 -c "import sys; sys.exit(0 if abs($got - $expected) <= 0.05 * $expected else 1)" && break
done
python3 -c "import sys; sys.exit(0 if abs($got - $expected) <= 0.05 * $expected else 1)" ||
  { cp "$work/xterm.png" "${BUILD_DIR}/tty_sixel_xterm.png" 2>/dev/null || true
    fail "land share in xterm $got, headless $expected (screenshot kept as build/tty_sixel_xterm.png)"; }
echo "ok: sixel map in xterm (land $got of the picture, headless $expected)"
