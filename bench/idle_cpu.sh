#!/usr/bin/env bash
# Benchmark: the CPU PALLOKE uses and how often it wakes while it waits for
# a key, over 20 s each: at the title screen (text) and on the map at a sun
# event (graphics), in its SDL window (1280x960 on a private Xvfb) and in
# the terminal (a private tmux). Fails at 1 % of one core or more.
# Usage: bench/idle_cpu.sh [BUILD_DIR]   (default: build/ beside this folder)
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
source "$SOURCE_DIR/tests/support/test_tools.sh"
source "$SOURCE_DIR/tests/support/palloke_runs.sh"
need Xvfb xdotool tmux
work=$(mktemp -d)
trap 'kill "${PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; tm kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
seconds=${IDLE_SECONDS:-20}
failed=0

# measure NAME: prints the figures of PID waiting and notes in `failed` a
# figure over the limit.
measure() {
  local percent wakes
  read -r percent wakes < <(cpu_and_wakeups_over "$PID" "$seconds")
  echo "$1: $percent % of one core, $wakes wakeups/s (limit 1 %)"
  awk -v p="$percent" 'BEGIN { exit !(p < 1) }' || failed=1
}

for place in "title screen" "sun event on the map"; do
  if [ "$place" = "title screen" ]; then keys=(); else keys=("${SUN_EVENT_KEYS[@]}"); fi
  palloke_in_window "${keys[@]}"
  measure "waiting at the $place, window"
  kill "$PID" "$XVFB_PID"
  if palloke_in_terminal "${keys[@]}"; then
    measure "waiting at the $place, terminal"
  else
    echo "waiting at the $place, terminal: the program ended ($(tm capture-pane -p -t main | grep -m1 '[^ ]'))"
  fi
  tm kill-server
done
exit "$failed"
