#!/usr/bin/env bash
# LINKAARI in its window with PC_PRINTER=lp and a listing collected, when
# the X server goes away: the program ends, and the listing is sent, or
# kept in its file named on stderr (here lp refuses it). So too when the
# X server goes while lp runs at the end, or while the failure is shown.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool
work=$(mktemp -d)
trap end_window_run EXIT
mkdir -p "$work/bin"
# The fake lp refuses; with lp_waits it first waits for lp_release.
cat > "$work/bin/lp" <<LP
#!/bin/sh
cat > "$work/job"
if [ -e "$work/lp_waits" ]; then
  touch "$work/lp_waiting"
  for i in \$(seq 300); do [ -e "$work/lp_release" ] && break; sleep 0.1; done
fi
echo "lp: the fake printer refuses" >&2
exit 1
LP
chmod +x "$work/bin/lp"
export SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl XDG_STATE_HOME="$work/state"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
first_point_listing "$work/expected"
# at_point: a new X server and LINKAARI in it, at its first point.
at_point() {
  rm -rf "$work/state" "$work"/job "$work"/lp_*
  start_xvfb "$work"
  (cd "$work" && PATH="$work/bin:$PATH" PC_PRINTER=lp exec "$BUILD_DIR/linkaari") >"$work/out" 2>"$work/err" &
  program_pid=$!
  find_window LINKAARI "$work/err"
  xdotool windowfocus --sync "$window"
  type_first_point
}
# ends_keeping CASE: the program ends (not with 0) and names the kept listing.
ends_keeping() {
  program_ends 100 || fail "$1: the program still runs 10 s after the X server ended"
  [ "$status" != 0 ] || fail "$1: a lost display ended with 0"
  kept=$(grep -o "$work/state/linkaari/tuloste-[0-9-]*\.txt" "$work/err" | head -1) ||
    fail "$1: no kept file on stderr: $(cat "$work/err")"
  diff "$work/expected" "$kept" || fail "$1: the kept listing"
  cmp "$work/expected" "$work/job" || fail "$1: lp was not given the listing first"
}

at_point
stop_xvfb
ends_keeping "at a point"

# X at the menu: lp runs (and waits) when the X server goes.
at_point
touch "$work/lp_waits"
xdotool key space; sleep 0.3
xdotool key x
for _ in $(seq 100); do [ -e "$work/lp_waiting" ] && break; sleep 0.1; done
[ -e "$work/lp_waiting" ] || fail "lp was never started"
stop_xvfb
touch "$work/lp_release"
ends_keeping "while lp runs"

# The failure screen shown when the X server goes.
at_point
xdotool key space; sleep 0.3
xdotool key x
for _ in $(seq 100); do [ -e "$work/job" ] && break; sleep 0.1; done
sleep 1
stop_xvfb
ends_keeping "on the failure screen"
echo "ok: a lost display keeps the listing and names it"
