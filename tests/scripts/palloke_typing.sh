#!/usr/bin/env bash
# Whole PALLOKE runs on the headless backend as a user types: number
# questions that refuse text, the answers the machine knows, Esc during an
# antenna turn, the real-time display after an ordinary key, and key
# scripts that name a key wrongly.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
golden="$SOURCE_DIR/tests/golden/sessions"
sunDate='EK1993{Enter}6{Enter}21{Enter}'

run() {  # run NAME KEYS [VAR=VALUE...]: exit code in $code, dumps in $work/NAME
  local name=$1 keys=$2
  shift 2
  mkdir -p "$work/$name"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$name/"
  printf '%s' "$keys" > "$work/$name/keys"
  set +e
  (cd "$work/$name" && env PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR=. "$@" \
     "$BUILD_DIR/palloke" R > /dev/null 2> "$work/$name/stderr")
  code=$?
  set -e
}
row() { sed -n "$2p" "$work/$1.txt" | sed 's/ *$//'; }

# Letters at the map-colour question are asked again, and an empty answer
# keeps colour 10: the map is the one of a run that kept the colour.
run colour "xxxKabc{Enter}{dump refused}{Enter}KKP20LEx2{Enter}E${sunDate}ECEW6{Enter}K352{Enter}ab{dump set}cE"
[ "$code" = 0 ] || fail "colour: exit code $code"
[ "$(row colour/refused 20)" = "Muuttujan C arvo ?" ] || fail "letters at the colour question stay: $(row colour/refused 20)"
[ "$(sha256sum < "$work/colour/set.png")" = "$(cat "$golden/prefix.set.png.sha256")" ] ||
  fail "an empty colour answer does not draw the map in colour 10"

# An empty clock offset is the machine's own (here +3, summer time in
# Helsinki): 14.00 local is 11.00 UTC in the real-time display.
run offset "xxxEKKP20LEx{Enter}EKEMLKFN20XR{dump start}{F10}E" TZ=EET-2EEST,M3.5.0/3,M10.5.0/4
[ "$code" = 0 ] || fail "offset: exit code $code"
grep -q 'Aurinko UTC  11.00.05' "$work/offset/start.txt" || fail "the machine's offset was not taken: $(row offset/start 3)"

# Letters before a latitude are refused (the line wiped for a new answer),
# not read as 0.
run latitude "xxxEKKP20LEx2{Enter}E${sunDate}EMLEDa95{Enter}{dump refused}60{Enter}25{Enter}{dump set}abcE"
[ "$code" = 0 ] || fail "latitude: exit code $code"
[ "$(row latitude/refused 12)" = "  Leveys (pohj + etel  -) ?" ] || fail "a95 stays as the latitude: $(row latitude/refused 12)"
grep -q 'Suunta kohteeseen' "$work/latitude/set.txt" || fail "no result after the refused latitude"

# Esc while a stuck antenna turns ends the wait at once (the card gets no
# further value): the real-time clock has not moved on by the 120 s.
rotator='xxxEKKP20LEx2{Enter}K1{Enter}xx'
run esc "${rotator}KEMLKFN20XR{Esc}{dump start}{F10}E" PC_LPT1=sim:speed=0
[ "$code" = 0 ] || fail "esc: exit code $code"
[ "$(row esc/start 25)" = "             Antennin ohjaus: Keskeytetty" ] || fail "esc: row 25 [$(row esc/start 25)]"
grep -q 'Aurinko UTC  12.00.0' "$work/esc/start.txt" || fail "esc did not end the wait: $(row esc/start 3)"

# The real-time display drops an ordinary key and runs on: a minute later
# the clock shows the minute, and F10 still ends the display.
run realtime "xxxEKKP20LEx2{Enter}EKEMLKFN20XR{wait 2000}a{wait 60000}{dump minute}{F10}{dump after}E"
[ "$code" = 0 ] || fail "realtime: exit code $code"
grep -q 'Aurinko UTC  12.01.07' "$work/realtime/minute.txt" || fail "the clock stood still after a key: $(row realtime/minute 3)"
grep -q 'Toinen kohdepaikka  k/e ?' "$work/realtime/after.txt" || fail "F10 did not end the display after a key"

# A misspelt key name ends the run with a message naming it.
run token "xx{Entr}x"
[ "$code" = 2 ] || fail "unknown token: exit code $code"
grep -q '{Entr}' "$work/token/stderr" || fail "the message does not name the token: $(cat "$work/token/stderr")"
echo "palloke typing: all passed"
