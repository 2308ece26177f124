#!/usr/bin/env bash
# PALLOKE and LINKAARI in a terminal (tmux with a private socket): the
# screens are readable with ä and ö, keys move on, the colours arrive, a
# terminal smaller than 80x25 shows what fits, and Ctrl-C, SIGTERM and a
# normal end all give the shell back a sane terminal.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux pgrep setsid
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
# An interactive shell in an 80x25 pane, with a prompt to look for.
start_pane 80 25 screen

# Hint screen, title screen (with its colours), second screen, Ctrl-C.
run "$BUILD_DIR/palloke; echo EXIT=\$?"
wait_for "Keskeytä painamalla kirjainta S"
expect_row 8 "Jos mikrosi käyttää VGA-grafiikkaa tai vastaavaa, käynnistä ohjelma"
expect_row 16 "Keskeytä painamalla kirjainta S"
keys C-s  # a key (19), not the terminal's flow control, and not S
wait_for "* PALLOKE *"
expect_row 4 "                                 * PALLOKE *"
expect_row 6 "                       Paikan määritys maapallon kartalla"
expect_row 25 "                                                                           VÄLI"
# Colour 10 (light green) is green made bright; 14 (yellow) bright brown.
tm capture-pane -p -e -t main | sed -n 4p | grep -q $'\e\\[[0-9;]*3[2]m\\|\e\\[[0-9;]*92m' ||
  fail "the title is not green: $(tm capture-pane -p -e -t main | sed -n 4p | cat -v)"
keys F1
wait_for "Tämän ohjelman selostus on PALLOKE.DOC"
expect_row 5 "Tämän ohjelman selostus on PALLOKE.DOC"
keys C-c
wait_for "EXIT=130"
sane_terminal

# S on the hint screen ends normally with 0.
run "$BUILD_DIR/palloke; echo EXIT=\$?"
wait_for "Keskeytä painamalla"
keys S
wait_for "EXIT=0"
sane_terminal

# SIGTERM restores the terminal too.
run "$BUILD_DIR/palloke r & echo \$! >$work/pid; fg; echo EXIT=\$?"
wait_for "* PALLOKE *"
pid=$(cat "$work/pid")
kill -TERM "$pid"
wait_for "EXIT=143"
sane_terminal

# Closing the terminal (SIGHUP) ends the program.
tm new-window -d -t main -n gone "exec $BUILD_DIR/palloke"
pid=$(tm display-message -p -t main:gone '#{pane_pid}')
for _ in $(seq 100); do tm capture-pane -p -t main:gone | grep -q "Keskeytä" && break; sleep 0.1; done
tm kill-window -t main:gone
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after its terminal closed"
# In a session of its own it gets no SIGHUP: the hung-up input ends it.
{
  tm new-window -d -t main -n gone2 "setsid -w $BUILD_DIR/palloke"
  pane_pid=$(tm display-message -p -t main:gone2 '#{pane_pid}')
  for _ in $(seq 100); do tm capture-pane -p -t main:gone2 | grep -q "Keskeytä" && break; sleep 0.1; done
  pid=$(pgrep -P "$pane_pid" | head -1)
  [ -n "$pid" ] || fail "cannot find the program under setsid"
  tm kill-window -t main:gone2
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "the program still runs after its terminal hung up"; fi
}

# A display that cannot be opened: the terminal is used.
n=4093
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
run "DISPLAY=:$n $BUILD_DIR/palloke; echo EXIT=\$?"
wait_for "Keskeytä painamalla"
keys S
wait_for "EXIT=0"
sane_terminal

# A 60x20 terminal shows what fits.
tm resize-window -t main -x 60 -y 20
run "$BUILD_DIR/palloke; echo EXIT=\$?"
wait_for "Keskeytä painamalla"
expect_row 8 "Jos mikrosi käyttää VGA-grafiikkaa tai vastaavaa, käynnistä"
keys x
wait_for "* PALLOKE *"
expect_row 6 "                       Paikan määritys maapallon kartalla"
keys C-c
wait_for "EXIT=130"
sane_terminal
tm resize-window -t main -x 80 -y 25

# LINKAARI shows its screen and ends, by itself or with Ctrl-C; a normal
# end leaves the last screen's text in the terminal, as on a PC.
run "$BUILD_DIR/linkaari; echo EXIT=\$?"
wait_for "LINKAARI"
for _ in $(seq 20); do pane | grep -q "EXIT=" && break; sleep 0.1; done
pane | grep -q "EXIT=" || keys C-c
wait_for "EXIT="
pane | grep -q "EXIT=0\|EXIT=130" || { pane; fail "LINKAARI ended badly"; }
sane_terminal

# The same for PALLOKE's grid help, which ends at once.
run "$BUILD_DIR/palloke '?'; echo EXIT=\$?"
wait_for "EXIT=0"
pane | grep -qx "Huomaa tyhjä väli sanan palloke jälkeen ennen kirjainta r" || { pane; fail "the grid help did not stay"; }
sane_terminal
echo "ok: terminal mode shows the screens and restores the terminal"
