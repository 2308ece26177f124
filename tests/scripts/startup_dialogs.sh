#!/usr/bin/env bash
# The adapter and map-colour dialogs of a whole run: their screens at the
# waits, and the end on a PC without a usable graphics adapter.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
row() { sed -n "$2p" "$1"; }   # screen row N of a dump

# Option R skips the hint screen; two keys pass the title screens.
printf '%s' 'xx{dump adapter}x{dump colour}q{dump asked}K{dump table}7{Enter}' > "$work/keys"
set +e
(cd "$work" && PC_DISPLAY=headless PC_ADAPTER=vga PC_KEYS=keys PC_DUMP_DIR="$work" "$BUILD_DIR/palloke" R)
set -e
[ "$(row "$work/adapter.txt" 8)" = "Ohjelma on todennut mikron grafiikan olevan VGA$(printf '%33s')" ] || fail "adapter line"
row "$work/adapter.txt" 9 | grep -q '^ \{75\}VÄLI $' || fail "pause line"
[ "$(row "$work/colour.txt" 2 | sed 's/ *$//')" = "KARTAN VÄRI" ] || fail "colour title"
[ "$(row "$work/colour.txt" 4 | sed 's/ *$//')" = 'Monitorissa esitetyn kartan värin määrää komennossa "HiResColor(C)"' ] || fail "colour line 4"
[ "$(row "$work/colour.txt" 10 | sed 's/ *$//')" = "Ohjelma antaa muuttujalle C arvon 10 ja tämä arvo säilyy, jos väri-" ] || fail "colour line 10"
[ "$(row "$work/colour.txt" 11 | sed 's/ *$//')" = "komentoa ei haluta muuttaa." ] || fail "colour line 11"
[ "$(row "$work/colour.txt" 13 | sed 's/ *$//')" = "Kartan värikomento muutetaan k/e ?" ] || fail "question"
cmp -s <(head -13 "$work/colour.txt") <(head -13 "$work/asked.txt") || fail "a wrong key changes the screen"
[ "$(row "$work/table.txt" 17 | sed 's/ *$//')" = " 8: dark grey       9: light blue     10: light green    11: light cyan" ] || fail "table"
[ "$(row "$work/table.txt" 20 | sed 's/ *$//')" = "Muuttujan C arvo ?" ] || fail "value prompt"

# No usable adapter: the message, the cursor at (79, 24), exit code 0.
printf '%s' 'xx' > "$work/keys"
set +e
(cd "$work" && PC_DISPLAY=headless PC_ADAPTER=none PC_KEYS=keys PC_DUMP_DIR="$work" "$BUILD_DIR/palloke" R)
code=$?
set -e
[ "$code" = 0 ] || fail "exit code $code on no adapter"
[ "$(row "$work/final.txt" 8 | sed 's/ *$//')" = "Ohjelma ei ole pystynyt tunnistamaan mikrosi grafiikkaa." ] || fail "no-adapter line 1"
[ "$(row "$work/final.txt" 10 | sed 's/ *$//')" = "    Tämä ohjelma ei valitettavasti toimi  nyt käyttämälläsi mikrolla." ] || fail "no-adapter line 3"
[ "$(row "$work/final.txt" 13 | sed 's/ *$//')" = "    jelmaa SIMCGA.EXE, jos mikron grafiikka on HERCULES" ] || fail "no-adapter line 6"
echo "startup dialogs: all checks passed"
