#!/usr/bin/env bash
# LINKAARI in its window with PC_PRINTER=lp and a listing collected, when
# the X server goes away: the program ends, and the listing is sent, or
# kept in its file named on stderr (here lp refuses it).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool
work=$(mktemp -d)
trap end_window_run EXIT
mkdir -p "$work/bin"
printf '#!/bin/sh\ncat > "%s/job"\necho "lp: the fake printer refuses" >&2\nexit 1\n' "$work" > "$work/bin/lp"
chmod +x "$work/bin/lp"
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl XDG_STATE_HOME="$work/state"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
(cd "$work" && PATH="$work/bin:$PATH" PC_PRINTER=lp exec "$BUILD_DIR/linkaari") >"$work/out" 2>"$work/err" &
program_pid=$!
find_window LINKAARI "$work/err"
xdotool windowfocus --sync "$window"
type_first_point
stop_xvfb
program_ends 100 || fail "the program still runs 10 s after the X server ended"
[ "$status" != 0 ] || fail "a lost display ended with 0"
kept=$(grep -o "$work/state/linkaari/tuloste-[0-9-]*\.txt" "$work/err" | head -1) ||
  fail "no kept file on stderr: $(cat "$work/err")"
first_point_listing "$work/expected"
diff "$work/expected" "$kept" || fail "the kept listing"
cmp "$work/expected" "$work/job" || fail "lp was not given the listing first"
echo "ok: a lost display keeps the listing (exit $status)"
