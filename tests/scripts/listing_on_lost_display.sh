#!/usr/bin/env bash
# LINKAARI in its window with PC_PRINTER=lp and a listing collected, when
# the X server goes away: the program ends, and the listing is sent, or
# kept in its file named on stderr (here lp refuses it).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool
work=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin"
printf '#!/bin/sh\ncat > "%s/job"\necho "lp: the fake printer refuses" >&2\nexit 1\n' "$work" > "$work/bin/lp"
chmod +x "$work/bin/lp"
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl XDG_STATE_HOME="$work/state"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
(cd "$work" && PATH="$work/bin:$PATH" PC_PRINTER=lp exec "$BUILD_DIR/linkaari") >"$work/out" 2>"$work/err" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --name '^LINKAARI$' | head -1) || true
[ -n "$window" ] || { cat "$work/err"; fail "no LINKAARI window appeared"; }
xdotool windowfocus --sync "$window"
type_slowly() { xdotool type --delay 40 "$1"; }
sleep 0.5
xdotool key x; sleep 0.2
xdotool key k; sleep 0.2
for entry in "60 25" 10 45 40 50; do type_slowly "$entry"; xdotool key Return; sleep 0.2; done
sleep 0.5
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 10 s after the X server ended"
set +e
wait "$program_pid"
code=$?
set -e
program_pid=""
[ "$code" != 0 ] || fail "a lost display ended with 0"
kept=$(grep -o "$work/state/linkaari/tuloste-[0-9-]*\.txt" "$work/err" | head -1) ||
  fail "no kept file on stderr: $(cat "$work/err")"
printf '%s\n' "Suuntaviivojen koordinaatit" "---------------------------" "" \
  "Asemapaikan lev= 60.00000 pit=  25.00000" "" "Suunta= 45.0  Lev=  40.0" \
  "Leikk. pit= 145.6    21.9 mm  ---> Pit= 150.0" > "$work/expected"
diff "$work/expected" "$kept" || fail "the kept listing"
cmp "$work/expected" "$work/job" || fail "lp was not given the listing first"
echo "ok: a lost display keeps the listing (exit $code)"
