#!/usr/bin/env bash
# The world map in a real SDL window under Xvfb: the shipped map with the
# station, a target, the great-circle path and the sun's X and day-night
# line. The window's screenshot must equal the headless rendering of the
# same scene; both are kept in $BUILD_DIR/artifacts.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import compare identify
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap end_window_run EXIT
scene=(60.2 24.9 -33.9 18.4 2026 3 20 15 30)   # Helsinki to Cape Town at the equinox
export PALLOKE_DATA="$SOURCE_DIR/data" PC_ADAPTER=vga

# The headless rendering of the scene.
printf '{dump scene}x' > "$work/keys"
PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" "$BUILD_DIR/map_preview" "${scene[@]}"
cp "$work/scene.png" "$artifacts/map_headless.png"

# A private X server; at 800 x 600 the window opens at 640 x 480.
start_xvfb "$work" 800x600x24

PC_DISPLAY=sdl "$BUILD_DIR/map_preview" "${scene[@]}" &
program_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$program_pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
matched=yes
window_shows "$window" "$work/scene.png" "$work/window.png" 50 0.2 || matched=""
cp "$work/window.png" "$artifacts/map_window.png" 2>/dev/null || true
[ -n "$matched" ] || fail "the window does not show the map scene ($(window_difference "$work/window.png" "$work/scene.png") pixels differ)"

# The scene has land, sea, the tall map's frame colour and white text.
colours=$(/usr/bin/convert "$work/window.png" -format %c histogram:info:- 2>/dev/null || convert "$work/window.png" -format %c histogram:info:-)
for colour in 55FF55 0000AA FF5555 FFFFFF; do
  grep -q "#$colour" <<<"$colours" || fail "colour #$colour missing from the window"
done

# Any key ends it; the last screen stays until one more key; exit code 0.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key space
# The last screen stays until one more key.
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the window closed without waiting for a key"
xdotool key space
program_ends 50 || fail "the program still runs 5 s after the second key"
[ "$status" = 0 ] || fail "exit code $status after a key"
echo "map window: screenshot equals the headless scene"
