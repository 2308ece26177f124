#!/usr/bin/env bash
# PALLOKE's window under Xvfb: its size on two desktops, the visual bell
# (a refused number flashes the window, caught in a screenshot), the sound
# libraries silent on standard error (no sound device here: ALSA would
# complain), Ctrl-C (SIGINT) ending the program with 130, Esc giving up
# the wait for a stuck antenna, and SIGTERM ending with 0 wherever it comes
# (a key wait, the turning antenna, the real-time display).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool xwininfo import convert

work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap "end_window_run KILL" EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
# The real sound set-up of the machine, not SDL's dummy driver.
unset SDL_AUDIODRIVER SDL_VIDEODRIVER SDL_RENDER_DRIVER
export PC_DISPLAY=sdl

start_program() {  # start_program DESKTOP: sets program_pid and window
  start_xvfb "$work" "$1"
  (cd "$work" && exec "$BUILD_DIR/palloke" r) >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
  find_window PALLOKE "$work/program.err"
}
stop_program() {  # stop_program SIGNAL: sends it, waits; the exit code in $status
  kill "-$1" "$program_pid"
  program_ends 100 || fail "the program did not end on SIG$1"
  stop_xvfb
}
window_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
brightness() { convert "$1" -colorspace gray -format '%[fx:mean]' info:; }

# The largest whole multiple of 640x480 within 80 % of the desktop's area.
start_program 1920x1080x24
[ "$(window_size)" = 1280x960 ] || fail "window $(window_size) on 1920x1080, wanted 1280x960"
stop_program TERM
[ "$status" = 0 ] || fail "SIGTERM: exit $status, wanted 0"
start_program 1366x768x24
[ "$(window_size)" = 640x480 ] || fail "window $(window_size) on 1366x768, wanted 640x480"
stop_program TERM

start_program 1600x1200x24
[ "$(window_size)" = 1280x960 ] || fail "window $(window_size) on 1600x1200, wanted 1280x960"
# Title screens and the adapter line, K to change the map colour, then
# letters as the colour: refused with the bell, seen as a flash (the mostly
# black screen turns mostly white for a moment).
for key in x x x K; do xdotool key --window "$window" "$key"; sleep 0.3; done
import -window "$window" "$work/before.png"
flashed=
for _ in $(seq 5); do
  xdotool type --window "$window" abc
  xdotool key --window "$window" Return
  for shot in 1 2 3 4 5 6; do
    import -window "$window" "$work/flash$shot.png" 2>/dev/null || continue
    if awk -v b="$(brightness "$work/flash$shot.png")" 'BEGIN { exit !(b > 0.7) }'; then
      flashed=$shot
      break 2
    fi
  done
done
[ -n "$flashed" ] || fail "the bell did not flash the window"
cp "$work/flash$flashed.png" "$artifacts/sdl_visual_bell.png"
awk -v b="$(brightness "$work/before.png")" 'BEGIN { exit !(b < 0.3) }' || fail "the screen before the bell is not dark"
sleep 0.5
import -window "$window" "$work/after.png"
awk -v b="$(brightness "$work/after.png")" 'BEGIN { exit !(b < 0.3) }' || fail "the window stays flashed"

# Ctrl-C in the starting terminal: 130, as in the terminal mode.
stop_program INT
[ "$status" = 130 ] || fail "SIGINT: exit $status, wanted 130"
[ ! -s "$work/program.err" ] || { cat "$work/program.err"; fail "the window wrote to standard error"; }

# Esc while a stuck antenna turns gives up the wait: the run goes on to its
# end at once instead of after the 120 s time-out.
export PC_LPT1=sim:speed=0
to_turning_antenna() {
  start_program 1600x1200x24
  for key in x x x e k k p 2 0 l e x 2 Return k 1 Return x x k e m l k f n 2 0 x r; do
    xdotool key --window "$window" "$key"
    sleep 0.1
  done
  sleep 1  # the map is drawn and the antenna turns
}
to_turning_antenna
stop_program TERM
[ "$status" = 0 ] || fail "SIGTERM while the antenna turns: exit $status, wanted 0"
to_turning_antenna
xdotool key --window "$window" Escape
sleep 0.5  # the real-time display
stop_program TERM
[ "$status" = 0 ] || fail "SIGTERM in the real-time display: exit $status, wanted 0"
to_turning_antenna
started=$SECONDS
# Esc, F10 ends the real-time display, E no other target, a key for the
# closing screen.
for key in Escape F10 e x; do
  xdotool key --window "$window" "$key" 2>/dev/null || true  # the last may find the window gone
  sleep 0.3
done
program_ends 100 || fail "Esc did not end the antenna's wait"
[ "$status" = 0 ] || fail "the run after Esc: exit $status"
echo "the run ended $((SECONDS - started)) s after Esc"
echo "window: size, visual bell, quiet sound and Ctrl-C all passed"
