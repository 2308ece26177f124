# Helpers for the whole-program scripts (sourced).

# need TOOL...: a missing tool skips the test (exit 77), except under CI,
# where everything must be there.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 && continue
    if [ "${CI:-}" = true ]; then
      echo "FAIL: $tool is missing (scripts/install-deps.sh test installs it)" >&2
      exit 1
    fi
    echo "skipped: $tool is missing"
    exit 77
  done
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# remove_tree DIR: removes a work folder; a program that a closed terminal
# ends may still be writing its last files there, so a failed try is repeated.
remove_tree() {
  local try
  for try in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$1" 2>/dev/null && return 0
    sleep 0.2
  done
  rm -rf "$1"
}

# start_xvfb: starts a private X server on a free display; sets DISPLAY and
# XVFB_PID. The caller kills XVFB_PID when done.
start_xvfb() {
  local work=$1 size=${2:-1280x1024x24}
  rm -f "$work/display" "$work/display.fifo"
  mkfifo "$work/display.fifo"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$work/display.fifo" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  local number
  if ! read -r -t 20 number <"$work/display.fifo"; then
    cat "$work/xvfb.log" >&2
    fail "Xvfb did not start"
  fi
  export DISPLAY=":$number"
}
# stop_xvfb: ends the X server of start_xvfb.
stop_xvfb() {
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# The window scripts keep the program they started in program_pid.
# end_window_run [SIGNAL]: their EXIT trap: ends the program (with SIGNAL,
# TERM if none) and the X server, and removes $work.
end_window_run() {
  if [ -n "${program_pid:-}" ]; then kill "-${1:-TERM}" "$program_pid" 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}

# find_window TITLE LOG: up to 20 s until a window titled TITLE is there;
# sets window. Shows LOG and fails when none appears.
find_window() {
  window=$(timeout 20 xdotool search --sync --name "^$1\$" | head -1) || true
  [ -n "$window" ] || { cat "$2" >&2; fail "no $1 window appeared"; }
}

# program_ends TENTHS: up to TENTHS tenths of a second until program_pid
# has ended; then its exit code is in status and program_pid is cleared.
# Returns 1 when it still runs.
program_ends() {
  for _ in $(seq "$1"); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && return 1
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
}

# first_point_listing FILE: LINKAARI's listing of station 60 25, a spacing
# of 10 degrees, bearing 45 and latitude 40 at 50 mm: its one crossing.
first_point_listing() {
  printf '%s\n' "Suuntaviivojen koordinaatit" "---------------------------" "" \
    "Asemapaikan lev= 60.00000 pit=  25.00000" "" "Suunta= 45.0  Lev=  40.0" \
    "Leikk. pit= 145.6    21.9 mm  ---> Pit= 150.0" > "$1"
}
# type_first_point: that dialog typed into LINKAARI's focused window, from
# the start screen (printing on) to the diagram of the point.
type_first_point() {
  local entry
  sleep 0.5
  xdotool key x; sleep 0.2
  xdotool key k; sleep 0.2
  for entry in "60 25" 10 45 40 50; do xdotool type --delay 40 "$entry"; xdotool key Return; sleep 0.2; done
  sleep 0.5
}

# cpu_ticks PID: user + system clock ticks the process has used.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# wakeups PID: how often the process's threads have gone to sleep of their
# own (a wait, a poll, a sleep) so far.
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }

# cpu_and_wakeups_over PID SECONDS: the CPU the process uses over the next
# SECONDS, in % of one core, and its wakeups per second: "PERCENT WAKEUPS".
cpu_and_wakeups_over() {
  local pid=$1 seconds=$2 start_ticks end_ticks start_wakes end_wakes start_time end_time
  start_ticks=$(cpu_ticks "$pid")
  start_wakes=$(wakeups "$pid")
  start_time=$(date +%s.%N)
  sleep "$seconds"
  end_ticks=$(cpu_ticks "$pid")
  end_wakes=$(wakeups "$pid")
  end_time=$(date +%s.%N)
  awk -v t="$((end_ticks - start_ticks))" -v w="$((end_wakes - start_wakes))" -v hz="$(getconf CLK_TCK)" \
    -v s0="$start_time" -v s1="$end_time" 'BEGIN { printf "%.2f %.1f\n", 100 * t / hz / (s1 - s0), w / (s1 - s0) }'
}

# cpu_percent_over PID SECONDS: the CPU the process uses over the next
# SECONDS, in % of one core.
cpu_percent_over() { cpu_and_wakeups_over "$1" "$2" | cut -d' ' -f1; }

# window_shows WINDOW EXPECTED_PNG KEPT_PNG TRIES PAUSE: takes screenshots
# of WINDOW (TRIES of them, PAUSE seconds apart) until one is 640x480 and
# equal pixel for pixel to EXPECTED_PNG; the last one is kept as KEPT_PNG.
# Fails (returns 1) when none is; `window_difference` then tells by how much.
window_shows() {
  local window=$1 expected=$2 kept=$3 tries=$4 pause=$5 shot
  shot=$(mktemp --suffix=.png)
  for _ in $(seq "$tries"); do
    if import -window "$window" "$shot" 2>/dev/null &&
       [ "$(identify -format %wx%h "$shot")" = 640x480 ] &&
       [ "$(compare -metric AE "$shot" "$expected" null: 2>&1)" = 0 ]; then
      cp "$shot" "$kept"; rm -f "$shot"
      return 0
    fi
    sleep "$pause"
  done
  cp "$shot" "$kept" 2>/dev/null || true
  rm -f "$shot"
  return 1
}
# window_difference KEPT_PNG EXPECTED_PNG: how many pixels differ.
window_difference() { compare -metric AE "$1" "$2" null: 2>&1; }

# python_with MODULE PACKAGE: sets `python` to a python3 that imports
# MODULE (Debian's first: another python3 first on PATH may lack it); a
# missing one skips the test (exit 77), except under CI.
python_with() {
  local candidate
  python=""
  for candidate in /usr/bin/python3 python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c "import $1" 2>/dev/null; then
      python="$candidate"; return 0
    fi
  done
  if [ "${CI:-}" = true ]; then echo "FAIL: python3 with $2 is missing (required under CI)" >&2; exit 1; fi
  echo "skipped: python3 with $2 is missing"
  exit 77
}

# start_palloke_in_xterm WORK ENV...: PALLOKE in xterm as a VT340 (it says
# it draws sixels) on the X server of start_xvfb, run in WORK with the
# settings ENV (NAME=VALUE), XTERM_GEOMETRY cells (90x36 unless set); sets
# program_pid and window.
start_palloke_in_xterm() {
  local folder=$1
  shift
  (cd "$folder" && exec xterm -ti vt340 -xrm 'XTerm.vt100.allowSendEvents: true' -geometry "${XTERM_GEOMETRY:-90x36}+0+0" \
     -fa 'DejaVu Sans Mono' -fs 10 -e env PC_DISPLAY=tty "$@" \
     ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$BUILD_DIR/palloke" R) 2>"$folder/xterm.log" &
  program_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$program_pid" 2>/dev/null | tail -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no xterm window"
  sleep 1.5
}
