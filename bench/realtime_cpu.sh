#!/usr/bin/env bash
# Benchmark: what the real-time sun display of a target costs while it runs,
# in the SDL window (private Xvfb) and in the terminal (a private tmux):
# CPU in % of one core and wakeups per second over 20 s, then, traced with
# strace for 5 s, the wakeups by the clock and how late after each second the
# new clock reaches the screen. Fails at 0.3 % of a core or more than 10
# clock wakeups a second, or when a second is shown late (0.1 s) or not at all.
# Usage: bench/realtime_cpu.sh [BUILD_DIR]   (default: build/ beside this folder)
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
source "$SOURCE_DIR/tests/support/test_tools.sh"
source "$SOURCE_DIR/tests/support/palloke_runs.sh"
source "$SOURCE_DIR/tests/support/wait_trace.sh"
need Xvfb xdotool tmux strace
work=$(mktemp -d)
trap 'kill "${PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; tm kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
seconds=${REALTIME_SECONDS:-20}
failed=0

# measure NAME: prints the figures of the display running in PID and notes
# in `failed` a figure over its limit.
measure() {
  local percent wakes clock_wakes latest changed whole
  read -r percent wakes < <(cpu_and_wakeups_over "$PID" "$seconds")
  read -r clock_wakes latest changed whole < <(trace_waits "$PID" 5)
  echo "$1: $percent % of one core, $wakes wakeups/s ($clock_wakes/s by the clock); the new second shown" \
    "at most $latest ms after it began, in $changed of $whole seconds"
  awk -v p="$percent" -v w="$clock_wakes" -v l="$latest" -v c="$changed" -v n="$whole" \
    'BEGIN { exit !(p <= 0.3 && w <= 10.5 && l <= 100 && c == n && n > 0) }' ||
    { echo "  over a limit: 0.3 % of a core, 10 clock wakeups/s, 100 ms, every second shown"; failed=1; }
}

palloke_in_window "${REALTIME_KEYS[@]}"
measure "real-time display, window (1280x960)"
kill "$PID" "$XVFB_PID"

if palloke_in_terminal "${REALTIME_KEYS[@]}"; then
  measure "real-time display, terminal (tmux 80x30)"
elif tm capture-pane -p -t main | grep -q "tunnistamaan mikrosi grafiikkaa"; then
  echo "real-time display, terminal: no graphics screen in the terminal here, so not measured"
else
  echo "real-time display, terminal: the program ended ($(tm capture-pane -p -t main | grep -m1 '[^ ]'))"
  failed=1
fi
exit "$failed"
