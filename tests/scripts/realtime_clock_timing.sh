#!/usr/bin/env bash
# The real-time sun display in the window shows each new second of its
# clock within 0.1 s of the second's start, and wakes at most ten times a
# second for it: PALLOKE runs under strace, which tells when it writes a
# frame to the X server and how its waits end. In the display nothing but
# the clock changes, so the first write of each second is the new clock.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
source "$SOURCE_DIR/tests/support/palloke_runs.sh"
source "$SOURCE_DIR/tests/support/wait_trace.sh"
need Xvfb xdotool strace pgrep
work=$(mktemp -d)
trap 'kill "${PID:-}" "${XVFB_PID:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
# Started by strace, as its child, so no tracing permission is needed.
LAUNCH_WITH=(strace -f -qq -tt -o "$work/trace" -e trace="$TRACED_CALLS")
palloke_in_window "${REALTIME_KEYS[@]}"
from=$(date +%H:%M:%S.%N | awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }')
sleep 4.5
kill "$(pgrep -P "$PID")"  # the program; strace ends with it
wait "$PID" 2>/dev/null || true
read -r clock_wakes latest changed whole < <(trace_summary "$work/trace" "$from")
echo "new second shown at most $latest ms after it began, in $changed of $whole seconds;" \
  "$clock_wakes wakeups a second by the clock"
[ "$whole" -ge 3 ] || fail "the trace covers only $whole whole seconds"
[ "$changed" = "$whole" ] || fail "only $changed of $whole seconds were shown"
[ "$latest" -le 100 ] || fail "a new second was shown $latest ms after it began (limit 100 ms)"
awk -v w="$clock_wakes" 'BEGIN { exit !(w <= 10.5) }' || fail "the display wakes $clock_wakes times a second (limit 10)"
