# What a running program's waits and writes look like, seen with strace
# (sourced).

# The system calls traced: the waits and the writes.
TRACED_CALLS=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait,nanosleep,clock_nanosleep,write,writev,sendmsg,sendto

# trace_waits PID SECONDS: traces the process (all its threads) for SECONDS
# and prints the summary of trace_summary. Prints "n/a" when the process
# cannot be traced.
trace_waits() {
  local pid=$1 seconds=$2 log
  log=$(mktemp)
  timeout -s INT "$seconds" strace -f -qq -tt -p "$pid" -o "$log" -e trace="$TRACED_CALLS" 2>/dev/null || true
  trace_summary "$log" 0
  rm -f "$log"
}

# trace_summary LOG FROM: of a trace (strace -f -tt -e trace=$TRACED_CALLS)
# from FROM (seconds since midnight, 0 for all) to its end, prints
# "CLOCK_WAKES_PER_S LATEST_MS CHANGED_SECONDS WHOLE_SECONDS":
# the waits per second that ended by their own time-out (woken by the clock,
# not by input or a reply); over the whole seconds traced, the latest the
# first write of a second came after that second began (in ms); and in how
# many of those seconds anything was written at all; "n/a" for an empty trace.
trace_summary() {
  awk -v from="$2" '
    match($0, /[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ /) {
      split(substr($0, RSTART, RLENGTH - 1), hms, ":")
      t = hms[1] * 3600 + hms[2] * 60 + hms[3]
      if (t < from) next
      rest = substr($0, RSTART + RLENGTH)
      if (rest ~ /^<\.\.\. [a-z_0-9]+ resumed>/) { sub(/^<\.\.\. /, "", rest); sub(/ resumed>/, "(", rest) }
      if (rest ~ /<unfinished \.\.\.>$/) next
      name = rest; sub(/\(.*/, "", name)
      if (first == "") first = t
      last = t
      if (name ~ /sleep$/ || name ~ /poll|select|epoll/) {
        zero_timeout = rest ~ /, 0\) = / || rest ~ /tv_sec=0, tv_nsec=0}/ || rest ~ /tv_sec=0, tv_usec=0}/
        if (rest ~ /\) += 0( |$)/ && !zero_timeout) ++clock_wakes
      } else {
        second = int(t)
        if (!(second in first_write)) first_write[second] = t - second
      }
    }
    END {
      if (first == "") { print "n/a"; exit }
      whole = 0; changed = 0; latest = 0
      for (s = int(first) + 1; s + 1 <= last; ++s) {
        ++whole
        if (s in first_write) { ++changed; if (first_write[s] > latest) latest = first_write[s] }
      }
      printf "%.1f %.0f %d %d\n", clock_wakes / (last - first), 1000 * latest, changed, whole
    }' "$1"
}
