#!/usr/bin/env bash
# Whole English sessions (LANGUAGE=en) of PALLOKE and LINKAARI on the
# headless backend, checked against golden dumps (UPDATE_GOLDEN=1 writes
# them anew): every question answered with its English letters, no Finnish
# word left on any screen, no text in column 80.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
golden="$SOURCE_DIR/tests/golden/english"

# Start screens (option R skips the hint), adapter, no colour change,
# station KP20LE, clock offset +2; then no rotator.
start='xxxNYKP20LEx2{Enter}'
sunDate='NY1993{Enter}6{Enter}21{Enter}'

session() {  # session NAME PROGRAM ARG ENV KEYS EXPECTED_EXIT: dumps into $work/NAME
  local name=$1 program=$2 arg=$3 environment=$4 keys=$5 expected=$6
  mkdir -p "$work/$name"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$name/"
  printf '%s' "$keys" > "$work/$name/keys"
  set +e
  # shellcheck disable=SC2086  # the settings are words
  (cd "$work/$name" && env -u LANG -u LC_ALL -u LC_MESSAGES LANGUAGE=en PC_DISPLAY=headless \
     PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR=dumps XDG_STATE_HOME="$work/state" $environment \
     "$BUILD_DIR/$program" $arg > /dev/null 2>&1)
  local code=$?
  set -e
  [ "$code" = "$expected" ] || fail "$name: exit code $code, expected $expected"
  if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
    rm -rf "${golden:?}/$name" && mkdir -p "$golden/$name"
    cp "$work/$name/dumps/"*.txt "$golden/$name/"
  fi
  diff -r -x '*.png' "$golden/$name" "$work/$name/dumps" > "$work/$name.diff" ||
    { head -40 "$work/$name.diff"; fail "$name: screens differ"; }
}
mkdir_dumps() { for name in "$@"; do mkdir -p "$work/$name/dumps"; done; }
mkdir_dumps hint grid locator prefix country stepped cursor realtime rotator rotatormanual stations missing linkaari

# The start screens, the colour dialog, a station from coordinates, the
# clock offset. The Finnish letters (k, e) answer no English question: the
# screens are as if they had not been typed.
session hint palloke '' '' '{dump hint}x{dump title}x{dump second}x{dump adapter}xkeY{dump colour}12{Enter}N{dump stations}0{Enter}{dump form}aM{dump degminsec}60.3{Enter}25.3{Enter}{dump station}x{dump offset}2{Enter}{dump rotator}N{dump time}' 3
session grid palloke '?' '' '{dump grid}' 0
# A locator target: the result line, the three sun events, another target.
session locator palloke R '' "${start}N${sunDate}NMLYFN20XR{dump rise}a{dump noon}b{dump set}c{dump another}ekN" 0
# A DXCC prefix target: hits, the choice, the country line with its zones.
session prefix palloke R '' "${start}N${sunDate}NCNW6{Enter}{dump hits}Y352{Enter}ab{dump set}c{dump another}N" 0
# A country-name target with the country line.
session country palloke R '' "${start}N${sunDate}NCYJapan{Enter}{dump hits}Y176{Enter}ab{dump set}cN" 0
# The stepped display: 10.00 UT for an hour in steps of 15 minutes.
session stepped palloke R '' "${start}NNN1993{Enter}6{Enter}21{Enter}10{Enter}0{Enter}1{Enter}15{Enter}NMLYFN20XR{dump step1}a{dump step2}bcd{dump step5}e{dump another}N" 0
# A target picked with the map cursor.
session cursor palloke R '' "${start}N${sunDate}Y{dump cursor}{F3}{Right}{Right}{Down}{F2}{Left}{dump moved}{F4}ab{dump set}cN" 0
# The real-time display, ended by F10.
session realtime palloke R '' "${start}NYNMLYFN20XR{dump start}{wait 30000}{dump half}{F10}{dump after}N" 0
# The rotator: the set-up with the simulated card, then a target it turns to.
session rotator palloke R 'PC_LPT1=sim:speed=200' "${start}{dump ask}Y{dump port}1{Enter}{dump check}x{dump result}x${sunDate}NMLYFN20XR{dump turned}abc{dump another}L{dump longpath}N" 0
session rotatormanual palloke R 'PC_LPT1=sim:manual' "${start}Y1{Enter}x{dump failed}N{dump declined}" 3
# Station selection from QTH.DTA, and the missing-file exit.
session stations palloke R '' 'xxxNN{dump list}1{Enter}{dump chosen}x{dump offset}' 3
mkdir -p "$work/empty"
session missing palloke R "PALLOKE_DATA=$work/empty" 'xxxNN' 0
# LINKAARI with a printed listing.
session linkaari linkaari '' "PC_PRINTER=file:$work/listing" '{dump start}x{dump printer}qy60 25{Enter}{dump station}10{Enter}{dump bearing}45{Enter}40{Enter}50{Enter}{dump point_45_40} {dump menu}l{dump latitude_kept_bearing}70{Enter}50{Enter}{dump rejected_highest} -61{Enter}50{Enter}{dump rejected_length} 65{Enter}50{Enter}{dump point_45_65_first} {dump point_45_65_second} b{dump bearing_kept_latitude}20{Enter}{dump point_20_65_first}  x' 0
if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then cp "$work/listing" "$golden/linkaari.listing"; fi
diff "$golden/linkaari.listing" "$work/listing" || fail "linkaari: the printed listing differs"

# Every screen of every session: no Finnish word, nothing in column 80.
python3 "$SOURCE_DIR/po/po_check.py" screens "$SOURCE_DIR/po/en.po" "$work"/*/dumps/*.txt ||
  fail "Finnish left on an English screen, or a row too wide"
echo "english sessions: all passed"
