#!/usr/bin/env bash
# LINKAARI in the terminal mode (tmux with a private socket): the dialog
# from the start screen to the diagram of a point and the menu, typed as a
# user types it, with the listing printed to a file; X ends it with 0.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
start_pane 80 25 screen

run "PC_DISPLAY=tty PC_PRINTER=file:$work/listing.txt $BUILD_DIR/linkaari; echo EXIT=\$?"
wait_for "* LINKAARI * 09.09.92 QQ9QQ"
expect_row 4 "                     Suuntaviivojen piirtäminen kartalle"
expect_row 22 "    Suunnat (Az) 0...360  kiertosuunta: N-->E-->S--W-->N"
keys x
wait_for "Tulostus myös kirjoittimella k/e ?"
keys k
wait_for "Asemapaikan leveys ?"
expect_row 8 "Tulostus myös kirjoittimella"
keys "60 25" Enter
wait_for "Kartan pituusasteviivojen väli asteissa ?"
expect_row 10 "Asemapaikan leveys ? 60 25             Asemapaikan pituus ?"
keys 10 Enter
wait_for "Suunta ?"
keys 45 Enter
wait_for "Leveysaste ?"
keys 40 Enter
wait_for "kartan pituusasteviivojen väli mm ?"
expect_row 12 "Leveysasteella  40.0 kartan pituusasteviivojen väli mm ?"
keys 50 Enter
wait_for "Vain yksi leikkauspiste"
expect_row 1 "Suunta   45.0  Leikkauspisteen pituusaste:  145.6  Vain yksi leikkauspiste"
expect_row 3 "        140             <--- pituusaste --->              150"
expect_row 13 "         │                          21.9 mm                │"
expect_row 14 "    ─────│───────────────────────────o─────────────────────│──── levys   40.0"
# The point blinks in light red: its cell carries the blink attribute.
tm capture-pane -p -e -t main | sed -n 14p | grep -qE $'\e\\[([0-9]+;)*5(;[0-9]+)*m' ||
  fail "the point does not blink: $(tm capture-pane -p -e -t main | sed -n 14p | cat -v)"
keys Space
wait_for "Uusi leveys <l>  Uusi suunta <s>  Lopetus <x>  ?"
keys x
wait_for "EXIT=0"
first_point_listing "$work/expected"
diff "$work/expected" "$work/listing.txt" || fail "listing"
echo "ok: LINKAARI runs in the terminal"
