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
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl XDG_STATE_HOME="$work/state"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
(cd "$work" && PC_PRINTER="file:$work/listing.txt" exec "$BUILD_DIR/linkaari") >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --name '^LINKAARI$' | head -1) || true
[ -n "$window" ] || { cat "$work/program.log"; fail "no LINKAARI window appeared"; }
xdotool windowfocus --sync "$window"
type_slowly() { xdotool type --delay 40 "$1"; }
sleep 0.5
xdotool key x; sleep 0.2
xdotool key k; sleep 0.2
type_slowly "60 25"; xdotool key Return; sleep 0.2
type_slowly "10"; xdotool key Return; sleep 0.2
type_slowly "45"; xdotool key Return; sleep 0.2
type_slowly "40"; xdotool key Return; sleep 0.2
type_slowly "50"; xdotool key Return; sleep 0.5
import -window "$window" "$artifacts/linkaari_point.png" 2>/dev/null || true
xdotool key space; sleep 0.3
xdotool key x
# X clears the screen: with nothing left to read the window closes at once.
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then cat "$work/program.log"; fail "LINKAARI did not end on X"; fi
set +e
wait "$program_pid"
code=$?
set -e
program_pid=""
[ "$code" = 0 ] || { cat "$work/program.log"; fail "exit code $code"; }
printf '%s\n' "Suuntaviivojen koordinaatit" "---------------------------" "" \
  "Asemapaikan lev= 60.00000 pit=  25.00000" "" "Suunta= 45.0  Lev=  40.0" \
  "Leikk. pit= 145.6    21.9 mm  ---> Pit= 150.0" > "$work/expected"
diff "$work/expected" "$work/listing.txt" || fail "listing"
echo "ok: LINKAARI runs in its window"
