#!/usr/bin/env bash
# The long path found and watched in a terminal (tmux): with steering the
# question for another target names its key, and the long turn shows the
# waiting text in row 25 while the antenna turns, as a target's turn does,
# before the mark comes after the line.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
# The simulated card turns 40 units a second: the 127 units from the short
# path (212) to the long one (85) take about 3 s.
start_program_pane 80 25 \
  "cd '$work' && exec env LANG=C.UTF-8 TERM=screen PC_LPT1=sim:speed=40,start=212 PC_CLOCK=2026-06-21T14:00:05 '$BUILD_DIR/palloke' R"
wait_for "* PALLOKE *"
type_keys x x x E K K P 2 0 L E x 2 Enter K 1 Enter x x E K 1 9 9 3 Enter 6 Enter 2 1 Enter E M L K F N 2 0 X R
wait_for "AURINKO"
type_keys a b c
wait_for "Toinen kohdepaikka  k/e ?  (P = pitkä tie)"
type_keys P
PANE_WAIT_TENTHS=15 wait_for "Antennin ohjaus: Suunta muuttuu ..."
pane | grep -qF "33386 km ◄" && fail "the mark came before the turn"
wait_for "33386 km ◄"
wait_for "Antennin ohjaus: Suuntaohjaus valmis"
echo "long path in the terminal: passed"
