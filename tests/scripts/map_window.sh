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
xvfb_pid=""; preview_pid=""
cleanup() {
  [ -n "$preview_pid" ] && kill "$preview_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
scene=(60.2 24.9 -33.9 18.4 2026 3 20 15 30)   # Helsinki to Cape Town at the equinox
export PALLOKE_DATA="$SOURCE_DIR/data" PC_ADAPTER=vga

# The headless rendering of the scene.
printf '{dump scene}x' > "$work/keys"
PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" "$BUILD_DIR/map_preview" "${scene[@]}"
cp "$work/scene.png" "$artifacts/map_headless.png"

# A private X server; at 800 x 600 the window opens at 640 x 480.
mkfifo "$work/display.fifo"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display.fifo" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 20 number <"$work/display.fifo" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$number"

PC_DISPLAY=sdl "$BUILD_DIR/map_preview" "${scene[@]}" &
preview_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$preview_pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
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
kill -0 "$preview_pid" 2>/dev/null || fail "the window closed without waiting for a key"
xdotool key space
for _ in $(seq 50); do kill -0 "$preview_pid" 2>/dev/null || break; sleep 0.1; done
set +e
wait "$preview_pid"
code=$?
set -e
preview_pid=""
[ "$code" = 0 ] || fail "exit code $code after a key"
echo "map window: screenshot equals the headless scene"
