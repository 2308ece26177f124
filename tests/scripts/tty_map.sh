#!/usr/bin/env bash
# PALLOKE's map in a terminal without pixels (tmux, 80x30): the result,
# country and sun lines and the target box are text, the land shows in its
# colour, a refused answer flashes the map, a cursor step rewrites only
# the cells of the X and its readout,
# and a normal end, Ctrl-C and SIGTERM with the map open give the terminal
# back. LINKAARI's diagram stays as it was with a pixel mode chosen.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux python3
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
start_pane 80 30 screen

start_keys=(x x x E K K P 2 0 L E x 2 Enter E)
sun_date=(E K 1 9 9 3 Enter 6 Enter 2 1 Enter)

run "PC_CLOCK=2026-06-21T14:00:05 $BUILD_DIR/palloke R; echo EXIT=\$?"
wait_for "* PALLOKE *"
type_keys "${start_keys[@]}" "${sun_date[@]}" E C E W 6 Enter
wait_for "352"
type_keys K 3 5 2 Enter a b
wait_for "AURINKO Nousu UTC 1247"
expect_row 1 "  Suunta kohteeseen 329.8 etaisyys  9003 km  locator: DM04VB      Positio  352"
expect_row 2 "  W6 / United States of America ITU: 6 CQ: 3"
wait_for "Lasku UTC 0303 22. 6."
expect_row 3 "  AURINKO Nousu UTC 1247 21. 6. Keskip. UTC 1955 21. 6. Lasku UTC 0303 22. 6."
row 17 | grep -qF " KOHDE:" || { pane; fail "no target box"; }
row 19 | grep -qF " W6" || { pane; fail "no target name"; }
row 20 | grep -qF "L=  34  03' 07\"" || { pane; fail "no target latitude"; }
row 23 | grep -qF "PALLOKE QQ9QQ 03.11.93" || { pane; fail "no title"; }
# Land (light green: bright or bold green) and sea (blue) in the map area.
colours=$(tm capture-pane -p -e -t main | sed -n 5,16p)
land=$(grep -oE $'\e\\[([0-9]+;)*(32|42|92|102)(;[0-9]+)*m' <<<"$colours" | wc -l)
sea=$(grep -oE $'\e\\[([0-9]+;)*44(;[0-9]+)*m' <<<"$colours" | wc -l)
[ "$land" -ge 20 ] && [ "$sea" -ge 20 ] || fail "map colours: $land land, $sea sea changes"
# Characters other than blanks and symbols in the map rows are the grid's
# numbers only: the art does not garble into letters.
pane | sed -n 5,16p | tr -d ' 0-9\-' | grep -q '[A-Za-z]' && { pane; fail "letters in the map art"; }

# A refused year over the map rings the bell: the whole picture shows
# reversed for a moment (tmux keeps the attribute; -e shows ESC [7m), then
# as it was.
reversed_rows() { pane -e | sed -n 1,24p | grep -c $'\e\\[[0-9;]*7m' || true; }
type_keys c K E K
wait_for "Vuosiluku (VV tai VVVV) ?"
sleep 0.3
pane -e > "$work/unflashed.txt"
normal=$(reversed_rows)
keys a b c Enter
flashed=
for _ in $(seq 100); do
  [ "$(reversed_rows)" -ge 22 ] && { flashed=yes; break; }
  sleep 0.01
done
[ -n "$flashed" ] || fail "the bell did not flash the map ($normal rows reversed before)"
sleep 0.5
[ "$(reversed_rows)" -eq "$normal" ] || fail "the map stays reversed after the flash"
pane -e | cmp -s - "$work/unflashed.txt" || { pane; fail "the map is not as before after the flash"; }

# Another target, picked with the cursor: one step right.
type_keys "${sun_date[@]:2}" K
wait_for "Kun  X  on halutussa kohteessa, paina F4"
sleep 0.5
pane -e > "$work/before.txt"
keys Right
for _ in $(seq 50); do pane -e | cmp -s - "$work/before.txt" || break; sleep 0.1; done
sleep 0.3
pane -e > "$work/after.txt"
python3 - "$work/before.txt" "$work/after.txt" <<'PY' || fail "the cursor step changed too much"
import re, sys
# Cells as (character, colour state) pairs, from tmux's escape text.
def cells(path):
    rows = []
    for line in open(path, encoding="utf-8").read().split("\n"):
        state, row = "", []
        for token in re.findall(r"\x1b\[[0-9;]*m|.", line):
            if token.startswith("\x1b["):
                state = "" if token in ("\x1b[0m", "\x1b[m") else state + token
            else:
                row.append((token, state))
        rows.append(row)
    return rows
before, after = cells(sys.argv[1]), cells(sys.argv[2])
changed = [(r, c) for r in range(min(len(before), len(after)))
           for c in range(max(len(before[r]), len(after[r])))
           if (before[r][c:c + 1] or [None]) != (after[r][c:c + 1] or [None])]
rows = sorted({r + 1 for r, _ in changed})
print("changed cells:", len(changed), "rows:", rows)
# The X near 35 N (rows 8-10) and the readout (rows 19-21) only.
if not changed or len(changed) > 60 or not set(rows) <= {7, 8, 9, 10, 11, 19, 20, 21}:
    sys.exit(1)
if not set(rows) & {7, 8, 9, 10, 11}:
    sys.exit(1)
PY
row 19 | grep -qF "Locator  HM" || { pane; fail "no cursor locator"; }
row 20 | grep -qF "L=  35.0208 ast" || { pane; fail "no cursor latitude"; }
row 21 | grep -qF "P= -30.0417 ast" || { pane; fail "no cursor longitude after the step"; }
# Ctrl-L draws it all again, the same.
keys C-l
sleep 0.5
pane -e | cmp -s - "$work/after.txt" || fail "Ctrl-L changed the picture"
# F4 takes the target; the end: the terminal is given back, the last
# text screen stays.
type_keys F4 a b c E
wait_for "EXIT=0"
sane_terminal

# Ctrl-C and SIGTERM with the map open.
run "$BUILD_DIR/palloke R & echo \$! >$work/pid; fg; echo EXIT=\$?"
wait_for "* PALLOKE *"
type_keys "${start_keys[@]}" "${sun_date[@]}" E M L K F N 2 0 X R
wait_for "locator: FN20XR"
keys C-c
wait_for "EXIT=130"
sane_terminal
run "$BUILD_DIR/palloke R & echo \$! >$work/pid; fg; echo EXIT=\$?"
wait_for "* PALLOKE *"
type_keys "${start_keys[@]}" "${sun_date[@]}" E M L K F N 2 0 X R
wait_for "locator: FN20XR"
kill -TERM "$(cat "$work/pid")"
wait_for "EXIT=143"
sane_terminal

# LINKAARI has no graphics screen: its diagram is the same text whatever
# picture kind is chosen.
run "PC_TERM_GRAPHICS=sixel PC_PRINTER=none $BUILD_DIR/linkaari; echo EXIT=\$?"
wait_for "* LINKAARI * 09.09.92 QQ9QQ"
type_keys x e
wait_for "Asemapaikan leveys ?"
keys "60 25" Enter
wait_for "Kartan pituusasteviivojen väli asteissa ?"
type_keys 1 0 Enter 4 5 Enter 4 0 Enter 5 0 Enter
wait_for "Vain yksi leikkauspiste"
expect_row 14 "    ─────│───────────────────────────o─────────────────────│──── levys   40.0"
keys C-c
wait_for "EXIT=130"
sane_terminal
echo "ok: the map in terminal characters"
