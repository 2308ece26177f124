#!/usr/bin/env bash
# Ctrl-\ in the terminal is a key, as on a PC, not SIGQUIT: both programs
# go on. SIGQUIT itself ends them as the other end signals do (131, no
# core dump, the terminal given back; LINKAARI's listing sent or kept).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
mkdir -p "$work/bin"
printf '#!/bin/sh\ncat > "%s/job"\nexit 0\n' "$work" > "$work/bin/lp"
chmod +x "$work/bin/lp"
start_pane 80 25 screen PATH="$work/bin:$PATH"
# quit_ends: SIGQUIT to the program ends it with 131 and no core, the terminal sane.
quit_ends() {
  kill -QUIT "$(cat "$work/pid")"
  wait_for "EXIT=131"
  pane | grep -qi "quit\|core" && { pane; fail "SIGQUIT dumped core"; }
  sane_terminal
}

run "ulimit -c unlimited; sh -c 'echo \$\$ > $work/pid; exec $BUILD_DIR/palloke'; echo EXIT=\$?"
wait_for "Keskeytä painamalla kirjainta S"
keys 'C-\'
wait_for "* PALLOKE *"
sleep 0.3
pane | grep -q "EXIT=" && fail "Ctrl-\\ ended PALLOKE"
quit_ends

run "ulimit -c unlimited; PC_PRINTER=lp XDG_STATE_HOME=$work/state sh -c 'echo \$\$ > $work/pid; exec $BUILD_DIR/linkaari' 2>$work/err; echo EXIT=\$?"
wait_for "* LINKAARI * 09.09.92 QQ9QQ"
keys x
wait_for "Tulostus myös kirjoittimella k/e ?"
keys k
wait_for "Asemapaikan leveys ?"
keys 'C-\'
sleep 0.3
pane | grep -q "EXIT=" && fail "Ctrl-\\ ended LINKAARI"
keys BSpace "60 25" Enter 10 Enter 45 Enter 40 Enter 50 Enter
wait_for "Vain yksi leikkauspiste"
quit_ends
first_point_listing "$work/expected"
diff "$work/expected" "$work/job" || fail "LINKAARI's listing after SIGQUIT: [$(cat "$work/err")]"
echo "ok: Ctrl-\\ is a key; SIGQUIT ends both programs cleanly"
