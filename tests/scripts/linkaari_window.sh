#!/usr/bin/env bash
# LINKAARI in its SDL window under Xvfb: the dialog typed with real key
# events, from the start screen to a point and X; the listing that reaches
# the printer (a file here) is the expected one and the exit code is 0.
# A screenshot of the diagram is kept in build/artifacts/.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap end_window_run EXIT
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl XDG_STATE_HOME="$work/state"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
(cd "$work" && PC_PRINTER="file:$work/listing.txt" exec "$BUILD_DIR/linkaari") >"$work/program.log" 2>&1 &
program_pid=$!
find_window LINKAARI "$work/program.log"
xdotool windowfocus --sync "$window"
type_first_point
import -window "$window" "$artifacts/linkaari_point.png" 2>/dev/null || true
xdotool key space; sleep 0.3
xdotool key x
# X clears the screen: with nothing left to read the window closes at once.
program_ends 100 || { cat "$work/program.log"; fail "LINKAARI did not end on X"; }
[ "$status" = 0 ] || { cat "$work/program.log"; fail "exit code $status"; }
first_point_listing "$work/expected"
diff "$work/expected" "$work/listing.txt" || fail "listing"
echo "ok: LINKAARI runs in its window"
