#!/usr/bin/env bash
# PALLOKE itself in its SDL window under Xvfb, driven by keys as a user
# types them: a locator target with the sun events, so that the shipped map
# shows the station cross, the target X, the great-circle path and the sun's
# X with the day-night line. The screenshot must equal the headless dump of
# the same keys at the same point; both are kept in $BUILD_DIR/artifacts.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import compare identify
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap end_window_run EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
export PC_CLOCK=2026-06-21T14:00:05 PC_ADAPTER=vga SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

# Start screens, adapter, colour kept, station KP20LE, offset +2, no
# rotator; sun events of 21.6.1993; target FN20XR; keys past sunrise and
# noon, so the screen waits at sunset with its sun overlay drawn.
keys_before_enter=(xxxEKKP20LEx2 EEK1993 6 21 EMLKFN20XRab)

# The headless dump of the same keys.
{ for i in "${!keys_before_enter[@]}"; do
    printf '%s' "${keys_before_enter[$i]}"
    [ "$i" -lt 4 ] && printf '{Enter}'
  done
  printf '{dump set}'; } > "$work/keys"
set +e
(cd "$work" && PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR=. "$BUILD_DIR/palloke" R >/dev/null)
set -e
[ -f "$work/set.png" ] || fail "the headless run made no map picture"
cp "$work/set.png" "$artifacts/palloke_map_headless.png"


# The window, at 640 x 480 on an 800 x 600 screen.
start_xvfb "$work" 800x600x24
(cd "$work" && PC_DISPLAY=sdl exec "$BUILD_DIR/palloke" R) >"$work/program.log" 2>&1 &
program_pid=$!
find_window PALLOKE "$work/program.log"
xdotool windowfocus --sync "$window"
for i in "${!keys_before_enter[@]}"; do
  xdotool type --delay 40 "${keys_before_enter[$i]}"
  [ "$i" -lt 4 ] && xdotool key Return
done
kept="$artifacts/palloke_map_window.png"
window_shows "$window" "$work/set.png" "$kept" 75 0.2 ||
  fail "the window differs from the headless map ($(window_difference "$kept" "$work/set.png") pixels); see $kept"
echo "palloke map window: screenshot equals the headless map with path and day-night line"
