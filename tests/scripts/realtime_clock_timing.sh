#!/usr/bin/env bash
# The real-time sun display shows each new second of its clock within 0.1 s
# of the second's start, and wakes at most ten times a second for it, in the
# window and in the terminal: PALLOKE runs under strace, which tells when it
# writes its screen out (to the X server, to the terminal) and how its waits
# end. In the display nothing but the clock changes, so the first write of
# each second is the new clock.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
source "$SOURCE_DIR/tests/support/palloke_runs.sh"
source "$SOURCE_DIR/tests/support/wait_trace.sh"
need Xvfb xdotool tmux strace pgrep
work=$(mktemp -d)
trap 'kill "${PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; tm kill-server 2>/dev/null || true
      wait 2>/dev/null || true; rm -rf "$work"' EXIT

# check NAME: traces the display for 4.5 s from now, ends the program and
# checks the figures.
check() {
  local from clock_wakes latest changed whole
  from=$(date +%H:%M:%S.%N | awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }')
  sleep 4.5
  kill "$(pgrep -P "$PID")"  # the program; strace ends with it
  read -r clock_wakes latest changed whole < <(trace_summary "$work/trace" "$from")
  echo "$1: new second shown at most $latest ms after it began, in $changed of $whole seconds;" \
    "$clock_wakes wakeups a second by the clock"
  [ "$whole" -ge 3 ] || fail "$1: the trace covers only $whole whole seconds"
  [ "$changed" = "$whole" ] || fail "$1: only $changed of $whole seconds were shown"
  [ "$latest" -le 100 ] || fail "$1: a new second was shown $latest ms after it began (limit 100 ms)"
  awk -v w="$clock_wakes" 'BEGIN { exit !(w <= 10.5) }' || fail "$1: the display wakes $clock_wakes times a second (limit 10)"
}

# Started by strace, as its child, so no tracing permission is needed.
LAUNCH_WITH=(strace -f -qq -tt -o "$work/trace" -e trace="$TRACED_CALLS")
palloke_in_window "${REALTIME_KEYS[@]}"
check window
wait "$PID" 2>/dev/null || true
kill "$XVFB_PID"

if palloke_in_terminal "${REALTIME_KEYS[@]}"; then
  check terminal
elif tm capture-pane -p -t main | grep -q "tunnistamaan mikrosi grafiikkaa"; then
  echo "terminal: no graphics screen in the terminal here, so no real-time display"
else
  tm capture-pane -p -t main
  fail "terminal: the program ended before the real-time display"
fi
