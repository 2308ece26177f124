#!/usr/bin/env bash
# Whole PALLOKE sessions with key scripts on the headless backend, checked
# against golden screen dumps (UPDATE_GOLDEN=1 writes them anew).
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
golden="$SOURCE_DIR/tests/golden/sessions"
fail() { echo "FAIL: $*"; exit 1; }

# Start screens (option R skips the hint), adapter, no colour change,
# station KP20LE, clock offset +2, no rotator.
start='xxxEKKP20LEx2{Enter}E'
sunDate='EK1993{Enter}6{Enter}21{Enter}'

session() {  # session NAME CLOCK KEYS EXPECTED_EXIT DUMP...
  local name=$1 clock=$2 keys=$3 expected=$4
  shift 4
  mkdir -p "$work/$name"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$name/"
  printf '%s' "$start$keys" > "$work/$name/keys"
  set +e
  (cd "$work/$name" && PC_DISPLAY=headless PC_CLOCK="$clock" PC_KEYS=keys PC_DUMP_DIR=. \
     "$BUILD_DIR/palloke" R > /dev/null)
  local code=$?
  set -e
  [ "$code" = "$expected" ] || fail "$name: exit code $code, expected $expected"
  for dump in "$@"; do
    [ -f "$work/$name/$dump.txt" ] || fail "$name: no dump $dump"
    if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then cp "$work/$name/$dump.txt" "$golden/$name.$dump.txt"; fi
    diff -u "$golden/$name.$dump.txt" "$work/$name/$dump.txt" || fail "$name: $dump differs"
  done
}

# A locator target: the result line, the three sun events with a key each.
session locator 2026-06-21T14:00:05 "${sunDate}EMLKFN20XR{dump rise}a{dump noon}b{dump set}c{dump another}E" 0 \
  rise noon set another final
# A DXCC prefix target: hits, the choice, the country line with its zones.
session prefix 2026-06-21T14:00:05 "${sunDate}ECEW6{Enter}{dump hits}K352{Enter}ab{dump set}cE" 0 hits set
# A country-name target.
session country 2026-06-21T14:00:05 "${sunDate}ECKJapan{Enter}{dump hits}K176{Enter}ab{dump set}cE" 0 hits set
# A place-name target and a call-group target.
session place 2026-06-21T14:00:05 "${sunDate}EMXboston{Enter}{dump hits}K7{Enter}ab{dump set}cE" 0 hits set
session callgroup 2026-06-21T14:00:05 "${sunDate}EMUUA3{Enter}{dump hits}K31{Enter}ab{dump set}cE" 0 hits set
# A target picked with the map cursor.
session cursor 2026-06-21T14:00:05 "${sunDate}K{dump cursor}{F3}{Right}{Right}{Down}{F2}{Left}{dump moved}{F4}ab{dump set}cE" 0 \
  cursor moved set
# The real-time display over a minute of virtual time, ended by F10.
session realtime 2026-06-21T14:00:05 "KEMLKFN20XR{dump start}{wait 30000}{dump half}{wait 30000}{dump minute}{F10}{dump after}E" 0 \
  start half minute after
# The stepped display: 10.00 UT for an hour in steps of 15 minutes.
session stepped 2026-06-21T14:00:05 "EE1993{Enter}6{Enter}21{Enter}10{Enter}0{Enter}1{Enter}15{Enter}EMLKFN20XR{dump step1}a{dump step2}bc{dump step4}d{dump step5}e{dump another}E" 0 \
  step1 step2 step4 step5 another
# Two targets in one run: the map stays, the second result replaces the first.
session twotargets 2026-06-21T14:00:05 "${sunDate}ECEW6{Enter}K352{Enter}abcK${sunDate}EC{dump again}EJA{Enter}K176{Enter}ab{dump second}cE" 0 \
  again second
# A computation time of 0 hours shows one step, at the start time.
session zerohours 2026-06-21T14:00:05 "EE1993{Enter}6{Enter}21{Enter}10{Enter}7{Enter}0{Enter}15{Enter}EMLKFN20XR{dump step1}a{dump after}E" 0 \
  step1 after
# A search given up in the first pass: the question for another target on
# the text screen, in row 10.
session abandoned 2026-06-21T14:00:05 "${sunDate}ECEQQ{Enter}{dump notfound}E{dump another}E" 0 notfound another
# A real-time display ended by a cursor key instead of F10: the next
# target's map is the same, without the first target's sun.
rtTarget='KEMLKFN20XR{wait 2000}'
nextTarget="K${sunDate}EMLKPM95EJabc{dump another}E"
session rtcursorkey 2026-06-21T14:00:05 "${rtTarget}{Up}${nextTarget}" 0
session rtf10 2026-06-21T14:00:05 "${rtTarget}{F10}${nextTarget}" 0

# The stepped display shows 10.00, 10.15, ... 11.00 and then asks for another target.
grep -q 'Aurinko UTC 1000 21. 6.1993' "$work/stepped/step1.txt" || fail "first step at 10.00"
grep -q 'Aurinko UTC 1015 21. 6.1993' "$work/stepped/step2.txt" || fail "second step at 10.15"
grep -q 'Aurinko UTC 1100 21. 6.1993' "$work/stepped/step5.txt" || fail "last step at 11.00"
grep -q 'Toinen kohdepaikka  k/e ?' "$work/stepped/another.txt" || fail "after the last step"
grep -q '^  DXCC-maaluettelo valittu' "$work/twotargets/again.txt" || fail "the DXCC list was read again"
grep -q 'Aurinko UTC 1007 21. 6.1993' "$work/zerohours/step1.txt" || fail "the one step of 0 hours"
grep -q 'Toinen kohdepaikka  k/e ?' "$work/zerohours/after.txt" || fail "more than one step of 0 hours"
[ "$(sed -n 10p "$work/abandoned/another.txt" | cut -c1-28)" = "  Toinen kohdepaikka  k/e ? " ] || fail "given-up search"
# The real-time clock runs on the virtual clock: 12.00.35 UT half a minute on.
grep -q 'Aurinko UTC  12.00.35' "$work/realtime/half.txt" || fail "real-time clock half a minute on"
grep -q 'Aurinko UTC  12.01.05' "$work/realtime/minute.txt" || fail "real-time clock a minute on"
[ "$(sha256sum < "$work/rtcursorkey/another.png")" = "$(sha256sum < "$work/rtf10/another.png")" ] ||
  fail "the sun of a real-time display ended by a cursor key stays on the map"
# The map picture of a finished target is the same every run.
if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then sha256sum < "$work/prefix/set.png" > "$golden/prefix.set.png.sha256"; fi
[ "$(sha256sum < "$work/prefix/set.png")" = "$(cat "$golden/prefix.set.png.sha256")" ] || fail "map picture differs"
# The Finnish screens are the same, byte for byte, under a Finnish locale
# and under C or POSIX even with LANGUAGE asking for English.
for setting in "LANG=fi_FI.UTF-8" "LANG=C LANGUAGE=en" "LC_ALL=POSIX LANGUAGE=en"; do
  (
    # shellcheck disable=SC2086  # the setting is words
    export $setting
    session locator 2026-06-21T14:00:05 "${sunDate}EMLKFN20XR{dump rise}a{dump noon}b{dump set}c{dump another}E" 0 \
      rise noon set another final
    session prefix 2026-06-21T14:00:05 "${sunDate}ECEW6{Enter}{dump hits}K352{Enter}ab{dump set}cE" 0 hits set
  ) || fail "the Finnish screens differ under $setting"
done
echo "palloke sessions: all passed"
