#!/usr/bin/env bash
# PALLOKE and LINKAARI in English in a terminal (tmux with a private
# socket), with LANGUAGE=en and no LANG: PALLOKE's message for a machine
# without a graphics adapter (PC_ADAPTER=none), a whole PALLOKE target and
# LINKAARI's whole dialog, answered with the English letters.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
unset PC_DISPLAY
cp "$SOURCE_DIR"/data/*.DTA "$work/"
# start PROGRAM [ARG]: the program in an 80x25 pane; the pane stays when it ends.
start() {
  start_program_pane 80 25 \
    "cd '$work' && exec env -u LANG -u LC_ALL -u LC_MESSAGES LANGUAGE=en LC_CTYPE=C.UTF-8 TERM=screen ${ADAPTER:+PC_ADAPTER=$ADAPTER} '$BUILD_DIR/$1' ${2:-}"
}

# A PC without a usable graphics adapter: the start-up says so.
ADAPTER=none start palloke R
wait_for "Places on a map of the globe"
type_keys x
wait_for "PALLOKE.DOC describes this program"
type_keys x
wait_for "The program could not recognise the graphics of your PC."

# With the terminal's own graphics the dialogs go on, in English, to the map.
start palloke R
wait_for "Places on a map of the globe"
type_keys x
wait_for "PALLOKE.DOC describes this program"
type_keys x
wait_for "The program has found"
type_keys x
wait_for "Change the map colour y/n ?"
type_keys k e n  # the Finnish letters are no answer here
wait_for "QTH given by Maidenhead locator  y/n ?"
type_keys y K P 2 0 L E
wait_for "locator: KP20LE"
type_keys x
wait_for "Difference (local time - UTC) hours ?"
type_keys 2 Enter
wait_for "Antenna steering  y/n ?"
type_keys n
wait_for "Real-time display  y/n ?"
type_keys n y 1 9 9 3 Enter 6 Enter 2 1 Enter
wait_for "Target picked with a pointer moved on the map"
type_keys n m l y F N 2 0 X R
wait_for "Bearing to target 299.7 distance  6614 km  locator: FN20XR"
wait_for "Sunrise UTC 0930"
type_keys a b c
wait_for "Another target  y/n ?"
type_keys k e n
wait_for "L O O K   A T   T H E   M A P   A G A I N   S O O N"

start linkaari
wait_for "Drawing bearing lines on a map"
type_keys x
wait_for "Print on the printer too y/n ?"
type_keys n
wait_for "Nothing to the printer"
type_keys 6 0 Space 2 5 Enter
wait_for "Map's longitude line spacing, degrees ?"
type_keys 1 0 Enter
wait_for "Bearing ?"
type_keys 4 5 Enter 4 0 Enter 5 0 Enter
wait_for "Only one crossing"
type_keys x
wait_for "New latitude <l>  New bearing <b>  Quit <x>  ?"
type_keys x
for _ in $(seq 100); do
  pane_dead && break
  sleep 0.1
done
pane_dead || fail "LINKAARI did not end at x"
echo "english terminal: all passed"
