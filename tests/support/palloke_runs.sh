# PALLOKE run in its window or in a terminal for the CPU and timing checks
# (sourced after test_tools.sh; the caller sets BUILD_DIR, SOURCE_DIR and
# `work`, a folder of its own, and kills PID, XVFB_PID and the tmux server
# (tm kill-server) when done).
source "$SOURCE_DIR/tests/support/tmux_pane.sh"

# Keys to the real-time sun display: start screens, adapter, colour,
# station KP20LE, offset +2, no rotator; real time, not on the map, locator
# FN20XR. Names as xdotool and tmux take them.
REALTIME_KEYS=(x x x e k k p 2 0 l e x 2 Enter e k e m l k f n 2 0 x r)
# Keys to the map waiting for a key at a sun event: the same station, the
# sun events of 21.6.1993 for FN20XR, two keys on to sunset.
SUN_EVENT_KEYS=(x x x e k k p 2 0 l e x 2 Enter e e k 1 9 9 3 Enter 6 Enter 2 1 Enter e m l k f n 2 0 x r a b)

# palloke_in_window KEY...: starts PALLOKE in its window (1280x960) on
# a private X server, types the keys and sets PID (and XVFB_PID). The
# program is started through LAUNCH_WITH (a command and its options) when
# that is set.
LAUNCH_WITH=()
palloke_in_window() {
  local window key
  cp "$SOURCE_DIR"/data/*.DTA "$work/"
  start_xvfb "$work" 1600x1200x24
  (cd "$work" && SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl exec "${LAUNCH_WITH[@]}" "$BUILD_DIR/palloke" R) \
    >"$work/program.log" 2>&1 &
  PID=$!
  find_window PALLOKE "$work/program.log"
  xdotool windowfocus --sync "$window"
  for key in "$@"; do
    xdotool key "${key/#Enter/Return}"
    sleep 0.1
  done
  sleep 2  # the screens are drawn
}

# palloke_in_terminal KEY...: starts PALLOKE in an 80x30 pane of a private
# tmux server (tm), through LAUNCH_WITH when that is set, types the keys and
# sets PID. Fails (returns 1) when the program ended instead.
palloke_in_terminal() {
  local key launcher=""
  [ ${#LAUNCH_WITH[@]} -eq 0 ] || launcher=$(printf '%q ' "${LAUNCH_WITH[@]}")
  cp "$SOURCE_DIR"/data/*.DTA "$work/"
  start_program_pane 80 30 \
    "cd '$work' && exec env LANG=C.UTF-8 TERM=screen-256color PC_DISPLAY=tty $launcher'$BUILD_DIR/palloke' R"
  PID=$(tm display-message -p -t main '#{pane_pid}')
  sleep 1
  for key in "$@"; do
    tm send-keys -t main "$key"
    sleep 0.1
  done
  sleep 2
  ! pane_dead
}

# idle_cpu_percent SECONDS: PALLOKE waiting at its title screen in the
# window; prints the CPU it used over SECONDS, in % of one core, and ends
# the program and its X server.
idle_cpu_percent() {
  palloke_in_window
  cpu_percent_over "$PID" "$1"
  kill "$PID" "$XVFB_PID" 2>/dev/null || true
  wait "$PID" "$XVFB_PID" 2>/dev/null || true
}
