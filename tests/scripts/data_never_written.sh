#!/usr/bin/env bash
# The programs only ever read their data: whole sessions of PALLOKE (every
# target source, all three time functions, the rotator set-up and a turn,
# the map cursor) and of LINKAARI, then dta show, leave every data file's
# bytes and time stamp as they were, and add no file to the data folder.
set -euo pipefail
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
data="$work/data"
mkdir -p "$data" "$work/dumps"
cp "$SOURCE_DIR"/data/*.DTA "$data/"
touch -d '2001-02-03 04:05:06' "$data"/*.DTA   # a write would move it to now
snapshot() { (cd "$data" && for f in *; do printf '%s %s %s\n' "$f" "$(stat -c '%s %.9Y' "$f")" "$(sha256sum < "$f")"; done); }
snapshot > "$work/before"

start='xxxEKKP20LEx2{Enter}'
sunDate='EK1993{Enter}6{Enter}21{Enter}'
palloke() {  # palloke LPT1 KEYS: a whole run in the data folder
  printf '%s' "$2" > "$work/keys"
  local code=0
  (cd "$data" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_LPT1="$1" PC_KEYS="$work/keys" \
     PC_DUMP_DIR="$work/dumps" timeout 120 "$BUILD_DIR/palloke" R > /dev/null) || code=$?
  [ "$code" = 0 ] || [ "$code" = 3 ] || fail "palloke run ended with $code: $2"
}
palloke "" "${start}E${sunDate}EMLKFN20XRabcK${sunDate}ECEW6{Enter}K352{Enter}abcE"
palloke "" "${start}E${sunDate}ECKJapan{Enter}K176{Enter}abcK${sunDate}EMXboston{Enter}K7{Enter}abcE"
palloke "" "${start}E${sunDate}EMUUA3{Enter}K31{Enter}abcK${sunDate}K{F3}{Right}{Down}{F2}{Left}{F4}abcE"
palloke "" "${start}EKEMLKFN20XR{wait 61000}{F10}E"
palloke "" "${start}EEE1993{Enter}6{Enter}21{Enter}10{Enter}0{Enter}1{Enter}15{Enter}EMLKFN20XRabcdeE"
palloke sim "${start}K1{Enter}xx${sunDate}EMLKFN20XRabcE"
# A station picked from QTH.DTA, and the rotator check with no card.
palloke "" "xxxEKK1{Enter}x0{Enter}K2{Enter}xE"

printf '%s' ' k60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x ' > "$work/lkeys"
(cd "$data" && XDG_STATE_HOME="$work/state" PC_PRINTER="file:$work/listing" PC_DISPLAY=headless \
   PC_KEYS="$work/lkeys" PC_DUMP_DIR="$work/dumps" timeout 60 "$BUILD_DIR/linkaari" > /dev/null) || fail "linkaari run: $?"
for f in "$data"/*.DTA; do "$BUILD_DIR/dta" show "$f" > /dev/null || fail "dta show $f"; done

snapshot > "$work/after"
diff -u "$work/before" "$work/after" || fail "a data file or the data folder changed"
[ -s "$work/listing" ] || fail "the LINKAARI run printed nothing (the runs did not get far)"
ls "$work/dumps" | grep -q . || fail "no run reached its end"
echo "data never written: all passed"
