#!/usr/bin/env bash
# Benchmark: the CPU PALLOKE uses in its SDL window (private Xvfb) while the
# real-time sun display runs for a target, measured over 20 s.
# Fails when it reaches 2 % of one core.
# Usage: bench/realtime_cpu.sh [BUILD_DIR]   (default: build/ beside this folder)
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool
work=$(mktemp -d)
trap 'kill "${pid:-}" "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
seconds=${REALTIME_SECONDS:-20}
cp "$SOURCE_DIR"/data/*.DTA "$work/"
start_xvfb "$work" 1600x1200x24
(cd "$work" && SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl exec "$BUILD_DIR/palloke" R) >"$work/program.log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^PALLOKE$' | head -1) || true
[ -n "$window" ] || fail "no PALLOKE window appeared"
xdotool windowfocus --sync "$window"
# Start screens, adapter, colour, station KP20LE, offset, no rotator; then
# real time, not on the map, locator FN20XR.
for key in x x x e k k p 2 0 l e x 2 Return e k e m l k f n 2 0 x r; do
  xdotool key "$key"
  sleep 0.1
done
sleep 2  # the map is drawn and the display runs
percent=$(cpu_percent_over "$pid" "$seconds")
echo "palloke real-time display for $seconds s: $percent % of one core (limit 2 %)"
awk -v p="$percent" 'BEGIN { exit !(p < 2) }'
