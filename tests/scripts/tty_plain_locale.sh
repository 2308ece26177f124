#!/usr/bin/env bash
# The terminal mode without UTF-8 (LANG=C), in tmux with a private socket:
# LINKAARI's diagram lines come from the terminal's line-drawing set and ä
# shows as a; a refused answer flashes the screen (the visual bell).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
start_pane 80 25 screen LANG=C

run "PC_DISPLAY=tty PC_PRINTER=none $BUILD_DIR/linkaari; echo EXIT=\$?"
wait_for "Suuntaviivojen piirtaminen kartalle"
keys x
wait_for "Tulostus myos kirjoittimella k/e ?"
keys e "60 25" Enter
wait_for "Kartan pituusasteviivojen vali asteissa ?"

# A spacing of 0 is refused with the bell: the screen shows reversed for a
# moment (tmux keeps the reverse attribute; -e shows it as ESC [7m).
keys 0 Enter
flashed=
for _ in $(seq 60); do
  if pane -e | grep -q $'\e\\[[0-9;]*7m'; then flashed=yes; break; fi
  sleep 0.01
done
[ -n "$flashed" ] || fail "the bell did not flash the screen"
wait_for "Valin on oltava suurempi kuin 0"
pane -e | grep -q $'\e\\[[0-9;]*7m' && fail "the screen stays reversed after the flash"

keys 10 Enter 45 Enter 40 Enter 50 Enter
wait_for "levys   40.0"
# The crossing's latitude line: ACS 'q' (horizontal) crossed by 'x' (vertical),
# which the terminal draws as lines; never a '?'.
pane | grep -q 'qqqqqxqqqq.*xqqqq levys   40.0' || { pane; fail "no line-drawing characters in the diagram"; }
pane | grep -qF '?' && { pane; fail "a character shown as ?"; }
echo "terminal without UTF-8: all passed"
