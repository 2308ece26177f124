#!/usr/bin/env bash
# The rotator set-up dialog of a whole run with a simulated card: its
# screens at the waits, the retry after a failed check, and the end with the
# file message when ANTACTRL.DTA is missing or short.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
row() { [ -f "$1" ] || { echo "no dump ${1##*/}"; return; }; sed -n "$2p" "$1" | sed 's/ *$//'; }        # screen row N of a dump, blanks cut
# A run that went past the set-up ends by itself (0) or waits in the main
# loop for keys the script does not give (3); anything else is a fault.
went_on() { [ "$code" = 0 ] || [ "$code" = 3 ]; }
attr() { sed -n "$(( $2 + 26 ))p" "$1" | cut -c$(( $3 * 2 - 1 ))-$(( $3 * 2 )); }  # attribute of (col, row)

# Option R skips the hint screen; keys through the start screens and the
# earlier start-up dialogs (title screens, adapter, no map colour change,
# station by locator KP20LE and a key, clock offset 2), up to the rotator
# question.
to_rotator='xxxEKKP20LEx2{Enter}'
run() {  # run SETTING KEYS: a headless run in $work; sets $code
  printf '%s' "$to_rotator$2" > "$work/keys"
  set +e
  (cd "$work" && PC_DISPLAY=headless PC_LPT1="$1" PC_KEYS=keys PC_DUMP_DIR="$work" "$BUILD_DIR/palloke" R >/dev/null)
  code=$?
  set -e
}

cp "$SOURCE_DIR/data/ANTACTRL.DTA" "$work/"
run sim:start=50 '{dump ask}K{dump port}3{Enter}{dump again}1{Enter}{dump check}x{dump result}x'
[ "$(row "$work/ask.txt" 10)" = "                        Antennien ohjaus  k/e ?" ] || fail "first question"
[ "$(row "$work/port.txt" 10)" = "    Antennien ohjauskortit  voidaan kytkeä joko rinnakkaisliitäntään Lpt1" ] || fail "port text 1"
[ "$(row "$work/port.txt" 11)" = "    tai Lpt2. Valitse liitäntä." ] || fail "port text 2"
[ "$(attr "$work/port.txt" 10 5)" = 0A ] || fail "port text colour"
[ "$(row "$work/port.txt" 13)" = "    Rinnakkaisliitäntä Lpt1 <1> tai Lpt2 <2> ?" ] || fail "port question"
[ "$(attr "$work/port.txt" 13 5)" = 0E ] || fail "port question colour"
cmp -s <(head -25 "$work/port.txt") <(head -25 "$work/again.txt") || fail "port 3 is asked again in the same place"
[ "$(row "$work/check.txt" 10)" = "                           Rinnakkaisliitäntä Lpt1" ] || fail "chosen port"
[ "$(row "$work/check.txt" 15)" = "       Jos käytät antennin ohjausta, kytke se NYT automaattiohjaukselle !" ] || fail "switch request"
[ "$(attr "$work/check.txt" 15 8)" = 0B ] || fail "switch request colour"
[ "$(row "$work/check.txt" 17)" = "                     Kun valmista, paina jotain näppäintä" ] || fail "key request"
[ "$(row "$work/result.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "automatic in use"
[ "$(row "$work/result.txt" 19)" = "" ] || fail "no retry question"
went_on || fail "exit code $code"

# A card switched to manual: not in use, the retry question, and on E the run goes on.
run sim:manual 'K1{Enter}x{dump failed}K{dump retry}x{dump failed2}E{dump declined}'
[ "$(row "$work/failed.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "not in use"
[ "$(row "$work/failed.txt" 19)" = "                              Uusi yritys k/e ?" ] || fail "retry question"
[ "$(attr "$work/failed.txt" 19 31)" = 0B ] || fail "retry question colour"
[ "$(row "$work/retry.txt" 17)" = "                     Kun valmista, paina jotain näppäintä" ] || fail "retry asks for the switch again"
[ "$(row "$work/retry.txt" 19)" = "" ] || fail "retry question cleared"
cmp -s <(head -25 "$work/failed.txt") <(head -25 "$work/failed2.txt") || fail "second check differs"
after="$work/declined.txt"; [ -f "$after" ] || after="$work/final.txt"   # the run may end after the set-up
[ "$(row "$after" 17)" = "" ] || fail "screen cleared after the dialog"
went_on || fail "exit code $code after declining"

# Nothing behind the port chosen: no steering, and the user is told why.
run none 'K2{Enter}x{dump failed}E'
[ "$(row "$work/failed.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "no card"
[ "$(row "$work/failed.txt" 22)" = "LPT2: ei korttia (PC_LPT2=sim, ppdev:/dev/parportN tai rotctld:KONE:PORTTI)" ] || fail "no-card message"

# ANTACTRL.DTA of 37 bytes, and none at all: the file message, exit code 0.
for size in 37 missing; do
  rm -f "$work/ANTACTRL.DTA"
  [ "$size" = missing ] || head -c "$size" "$SOURCE_DIR/data/ANTACTRL.DTA" > "$work/ANTACTRL.DTA"
  run sim 'K'
  [ "$code" = 0 ] || fail "exit code $code with a $size file"
  [ "$(row "$work/final.txt" 12)" = "         Tiedosto ANTACTRL.DTA puuttuu tai on virheellinen" ] || fail "file message ($size)"
  [ "$(attr "$work/final.txt" 12 10)" = 0C ] || fail "file message colour ($size)"
  [ "$(row "$work/final.txt" 14)" = "         Käytä ohjelmaa ROTKAL.COM ja lue ROTOHJE.DOC" ] || fail "advice ($size)"
done
echo "rotator set-up: all checks passed"
