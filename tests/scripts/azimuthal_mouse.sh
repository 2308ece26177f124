#!/usr/bin/env bash
# The mouse in PALLOKE's window (a private X server): on the azimuthal map
# cursor a double-click 5000 km right of the centre picks that point, and
# the window then shows what five F3 steps right and F4 show headless; on
# the world map a click moves the X and F4 picks it.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import compare identify
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap end_window_run EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
keys=(x x x e k k p 2 0 l e x 2 Return e e k 1 9 9 3 Return 6 Return 2 1 Return k)

# window_pick MAP NAME HEADLESS-KEYS MOUSE...: the headless picture of the
# keys, then the window with the same start and the mouse (xdotool words
# after the window); the window must show the headless picture.
window_pick() {
  local map=$1 name=$2 script=$3
  shift 3
  printf '%s' "xxxEKKP20LEx2{Enter}EEK1993{Enter}6{Enter}21{Enter}K$script{dump $name}" > "$work/keys"
  (cd "$work" && PALLOKE_MAP=$map PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR=. "$BUILD_DIR/palloke" R > /dev/null) || true
  [ -f "$work/$name.png" ] || fail "$name: no headless picture"
  start_xvfb "$work" 800x600x24   # the window opens at 640 x 480, one pixel a pixel
  (cd "$work" && PALLOKE_MAP=$map SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl exec "$BUILD_DIR/palloke" R) > "$work/program.log" 2>&1 &
  program_pid=$!
  find_window PALLOKE "$work/program.log"
  xdotool windowfocus --sync "$window"
  for key in "${keys[@]}"; do xdotool key "$key"; sleep 0.05; done
  sleep 0.5
  xdotool mousemove --window "$window" "$@"
  window_shows "$window" "$work/$name.png" "$artifacts/azimuthal_mouse_$name.png" 40 0.25 ||
    fail "$name: the window does not show the pick ($(window_difference "$artifacts/azimuthal_mouse_$name.png" "$work/$name.png") pixels differ)"
  grep -q "$expectedLine" "$work/$name.txt" || fail "$name: headless result $(sed -n 1p "$work/$name.txt")"
  echo "ok: $name"
  kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; program_pid=""
  stop_xvfb
}

expectedLine='Suunta kohteeseen  90.0 etaisyys  5000 km'
window_pick azimuthal double '{F3}{Right}{Right}{Right}{Right}{Right}{F4}' 355 200 click --repeat 2 --delay 80 1
# (0 N, 140 W) is pixel 96, 200 of the world map on VGA.
expectedLine='locator: CJ00AA'
window_pick world single '{doubleclick 96 200}' 96 200 click 1 key F4
