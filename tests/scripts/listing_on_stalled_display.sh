#!/usr/bin/env bash
# LINKAARI with PC_PRINTER=lp (a fake lp) and a listing collected, at its
# menu, when the display takes no more: a stopped X server, a terminal
# nobody reads (a stalled SSH link). A signal then still ends the program
# within seconds with the listing sent, or kept in its file named on
# stderr. Also in the window: SIGTERM and SIGHUP back to back.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool python3
work=$(mktemp -d)
trap 'kill -CONT "${XVFB_PID:-0}" 2>/dev/null || true; end_window_run' EXIT
mkdir -p "$work/bin"
printf '#!/bin/sh\ncat > "%s/job.$$"\nexit 0\n' "$work" > "$work/bin/lp"
chmod +x "$work/bin/lp"
first_point_listing "$work/expected"
# sent_or_kept CASE: a job holds the listing, or stderr names a file that does.
sent_or_kept() {
  local file
  if compgen -G "$work/job.*" >/dev/null; then
    diff "$work/expected" "$work"/job.* || fail "$1: the listing sent"
  else
    file=$(grep -o "$work/state/linkaari/tuloste-[0-9-]*\.txt" "$work/err" | head -1) ||
      fail "$1: neither sent nor a kept file on stderr: [$(cat "$work/err")]"
    diff "$work/expected" "$file" || fail "$1: the kept listing"
  fi
  rm -f "$work"/job.* "$work/err"
}

# The window: LINKAARI at its menu.
export SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
window_at_menu() {
  (cd "$work" && PATH="$work/bin:$PATH" PC_DISPLAY=sdl PC_PRINTER=lp exec "$BUILD_DIR/linkaari") >"$work/out" 2>"$work/err" &
  program_pid=$!
  find_window LINKAARI "$work/err"
  xdotool windowfocus --sync "$window"
  type_first_point
  xdotool key space; sleep 0.5
}
start_xvfb "$work"
window_at_menu
kill -TERM "$program_pid"; kill -HUP "$program_pid"
program_ends 100 || fail "the window still runs 10 s after SIGTERM and SIGHUP"
[ "$status" = 0 ] || [ "$status" = 129 ] || fail "SIGTERM and SIGHUP: exit $status"
sent_or_kept "window, SIGTERM and SIGHUP"

window_at_menu
kill -STOP "$XVFB_PID"
kill -TERM "$program_pid"
program_ends 80 || fail "one SIGTERM did not end the window program with the X server stopped"
sent_or_kept "window, X server stopped"
kill -CONT "$XVFB_PID"
stop_xvfb

# The terminal: a pseudo-terminal whose reader stops reading at the menu;
# Ctrl-L keeps the program drawing until its writes block.
PATH="$work/bin:$PATH" python3 - "$BUILD_DIR/linkaari" "$work" <<'PY' || fail "the stalled terminal"
import os, pty, signal, sys, termios, time, select
program, work = sys.argv[1], sys.argv[2]
pid, fd = pty.fork()
if pid == 0:
    os.chdir(work)
    err = os.open(work + "/err", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    os.dup2(err, 2)
    env = dict(os.environ, PC_DISPLAY="tty", PC_PRINTER="lp", TERM="xterm-256color", LANG="C.UTF-8",
               PC_TERM_GRAPHICS="symbols")
    os.execve(program, [program], env)
def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if select.select([fd], [], [], 0.05)[0]:
            try:
                os.read(fd, 65536)
            except OSError:
                return
for key in ["x", "k", "60 25\r", "10\r", "45\r", "40\r", "50\r", " "]:
    pump(0.6)
    os.write(fd, key.encode())
pump(1.0)
# Nobody reads from now on: Ctrl-L, one at a time, until the program's
# write waits for the reader.
os.set_blocking(fd, False)
def waits_in(call):
    return open(f"/proc/{pid}/wchan").read() == call
for _ in range(1000):
    if not waits_in("do_sys_poll"):
        break
    try:
        os.write(fd, b"\x0c")
    except BlockingIOError:
        break
    time.sleep(0.01)
time.sleep(0.5)
if waits_in("do_sys_poll"):
    sys.exit("the terminal never stalled the program")
start = time.monotonic()
os.kill(pid, signal.SIGTERM)
while time.monotonic() - start < 8:
    done, status = os.waitpid(pid, os.WNOHANG)
    if done:
        break
    time.sleep(0.1)
else:
    os.kill(pid, signal.SIGKILL)
    sys.exit("the program still runs 8 s after SIGTERM on a stalled terminal")
modes = termios.tcgetattr(fd)
if not (modes[3] & termios.ICANON and modes[3] & termios.ECHO):
    sys.exit("the terminal's modes were not given back")
print("ended with", os.waitstatus_to_exitcode(status), "after", round(time.monotonic() - start, 1), "s")
PY
sent_or_kept "terminal nobody reads"
echo "ok: a stalled display still ends with the listing sent or kept"
