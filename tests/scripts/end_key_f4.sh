#!/usr/bin/env bash
# "Ohjelman keskeytys painamalla F4": F4 ends PALLOKE with exit code 0 from
# the start screens and at every question, whatever keys follow it; in the
# map cursor F4 is the pick, and the program goes on.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start='xxxEKKP20LEx2{Enter}E'
sunDate='EK1993{Enter}6{Enter}21{Enter}'

# ends NAME OPTION KEYS EXPECTED-TEXT: the run ends with 0 at F4, the last
# screen showing the text of the place where F4 was typed. The keys after
# F4 would go on (or run out, exit 3) if F4 were not taken.
ends() {
  local name=$1 option=$2 keys=$3 text=$4 code=0
  mkdir -p "$work/$name"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$name/"
  printf '%s' "$keys" > "$work/$name/keys"
  (cd "$work/$name" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR=. \
     timeout 60 "$BUILD_DIR/palloke" $option > /dev/null) || code=$?
  [ "$code" = 0 ] || fail "$name: exit code $code, expected 0"
  head -25 "$work/$name/final.txt" | grep -qF -- "$text" || { head -25 "$work/$name/final.txt"; fail "$name: F4 did not end it there"; }
  echo "$name: ended with 0"
}

ends hint "" "{F4}xxxx" "Keskeyt"
ends title R "{F4}xxxx" "* PALLOKE *"
ends second R "x{F4}xxxx" "PALLOKE.DOC"
ends colour R "xxx{F4}EKKP20LE" "Kartan v"
ends locator R "xxxEKKP2{F4}0LEx" "locator  ? KP2"
ends offset R "xxxEKKP20LEx5{F4}:30{Enter}E" "UTC) tuntia ?  5"
ends search R "$start${sunDate}EMXbos{F4}ton{Enter}K7{Enter}" "Bos"
# The map cursor's F4 is the pick: the run goes on to the result and the
# sun events, and F4 at "Toinen kohdepaikka" ends it.
ends cursor R "$start${sunDate}K{F3}{Right}{F4}abc{F4}K" "Toinen kohdepaikka"
head -25 "$work/cursor/final.txt" | grep -qF "Pitk" || fail "cursor: no long-path line of the picked target"
