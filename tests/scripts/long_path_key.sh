#!/usr/bin/env bash
# The long path in whole PALLOKE runs: its line under the target readout,
# and P at the question for another target, which turns the simulated
# antenna the long way round and back with steering, and does nothing
# without it.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need convert compare
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
row() { sed -n "$2p" "$1" | sed 's/ *$//'; }

# Station KP20LE; the sun events of a date for target FN20XR by locator:
# bearing 299.7, 6614 km; the long path 119.7, 33386 km. With the shipped
# ANTACTRL.DTA (0.708 card units a degree) they are card values 212 and 85.
to_rotator='xxxEKKP20LEx2{Enter}'
target='EK1993{Enter}6{Enter}21{Enter}EMLKFN20XR'
line='     Pitkä tie 119.7  33386 km'
run() {  # run NAME LPT1 KEYS: a headless run in $work/NAME
  mkdir -p "$work/$1"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$1/"
  printf '%s' "$to_rotator$3" > "$work/$1/keys"
  local code=0
  (cd "$work/$1" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_LPT1="$2" PC_KEYS=keys PC_DUMP_DIR=. \
     PALLOKE_ROTATOR_TIMEOUT=5 timeout 60 "$BUILD_DIR/palloke" R > /dev/null) || code=$?
  [ "$code" = 0 ] || fail "$1: exit code $code"
}
done_text='             Antennin ohjaus: Suuntaohjaus valmis'
timeout_text='             Time out -- Suuntaohjaus ei toimi !'

# An antenna stuck at one card value arrives only when that value is sent:
# stuck at the long path's 85, the first turn times out, P arrives, and P
# again times out (back to the short value); stuck at the short path's 212,
# the other way round.
keys="K1{Enter}xx${target}abc{dump asked}P{dump long}p{dump short}E"
run stucklong sim:speed=0,start=85 "$keys"
run stuckshort sim:speed=0,start=212 "$keys"
for dump in asked long short; do
  # With steering the question names its key.
  [ "$(row "$work/stucklong/$dump.txt" 1)" = "  Toinen kohdepaikka  k/e ?  (P = pitkä tie)" ] ||
    fail "$dump: the question is not asked again with its key: '$(row "$work/stucklong/$dump.txt" 1)'"
done
[ "$(row "$work/stucklong/asked.txt" 22)" = "$line" ] || fail "no long-path line: '$(row "$work/stucklong/asked.txt" 22)'"
[ "$(row "$work/stucklong/long.txt" 22)" = "$line ◄" ] || fail "no long-path mark: '$(row "$work/stucklong/long.txt" 22)'"
[ "$(row "$work/stucklong/short.txt" 22)" = "$line" ] || fail "the mark stays on the short path"
for run in stucklong stuckshort; do
  for dump in asked long short; do
    [ "$(row "$work/$run/$dump.txt" 22)" = "$(row "$work/stucklong/$dump.txt" 22)" ] || fail "$run $dump: row 22 differs"
  done
done
[ "$(row "$work/stucklong/asked.txt" 25)" = "$timeout_text" ] || fail "stuck at 85: the short turn arrived"
[ "$(row "$work/stucklong/long.txt" 25)" = "$done_text" ] || fail "stuck at 85: P did not send 85"
[ "$(row "$work/stucklong/short.txt" 25)" = "$timeout_text" ] || fail "stuck at 85: the second P sent 85 again"
[ "$(row "$work/stuckshort/asked.txt" 25)" = "$done_text" ] || fail "stuck at 212: the short turn did not send 212"
[ "$(row "$work/stuckshort/long.txt" 25)" = "$timeout_text" ] || fail "stuck at 212: P sent 212"
[ "$(row "$work/stuckshort/short.txt" 25)" = "$done_text" ] || fail "stuck at 212: the second P did not send 212"
# Everything but rows 1, 22 and 25 (and the bell of the turn) is as the
# question left it.
for dump in long short; do
  diff <(sed '1d;22d;25d;/^bell /d' "$work/stucklong/asked.txt") <(sed '1d;22d;25d;/^bell /d' "$work/stucklong/$dump.txt") ||
    fail "P changed more than rows 22 and 25"
done

# On the map too: the turns change the pictures only in rows 1 and 25 and
# in the mark's two cells of row 22 (x 240-255, y 336-351 of the 640x480
# map); the grid number -70 just after them stays.
masked() { convert "$1" -fill black -draw 'rectangle 0,0 639,15' -draw 'rectangle 240,336 255,351' \
             -draw 'rectangle 0,384 639,399' "$2"; }
masked "$work/stucklong/asked.png" "$work/asked.png"
for dump in long short; do
  masked "$work/stucklong/$dump.png" "$work/$dump.png"
  [ "$(compare -metric AE "$work/asked.png" "$work/$dump.png" null: 2>&1)" = 0 ] ||
    fail "P changed the map picture beyond rows 1, 22 and 25"
done
[ "$(compare -metric AE "$work/stucklong/asked.png" "$work/stucklong/long.png" null: 2>&1)" != 0 ] ||
  fail "the mark is not on the map picture"

# In English the line is "Long path" and the key L (P is then a key like
# any other).
# Every question then takes its English letters.
to_rotator='xxxNYKP20LEx2{Enter}' LC_ALL=C.UTF-8 LANGUAGE=en \
  run english sim:speed=0,start=85 "Y1{Enter}xxNY1993{Enter}6{Enter}21{Enter}NMLYFN20XRabc{dump asked}P{dump p}L{dump long}N"
[ "$(row "$work/english/asked.txt" 22)" = '     Long path 119.7  33386 km' ] ||
  fail "English line: '$(row "$work/english/asked.txt" 22)'"
cmp -s "$work/english/asked.txt" "$work/english/p.txt" || fail "P in English changed the screen"
[ "$(row "$work/english/long.txt" 22)" = '     Long path 119.7  33386 km ◄' ] || fail "L in English did not turn"
[ "$(row "$work/english/asked.txt" 1)" = '  Another target  y/n ?  (L = long path)' ] ||
  fail "English question: '$(row "$work/english/asked.txt" 1)'"

# Without steering, or for a target without a bearing (the station's own
# locator), P is a key like any other: nothing changes.
run nosteering none "E${target}abc{dump asked}P{dump afterp}E"
[ "$(row "$work/nosteering/asked.txt" 22)" = "$line" ] || fail "no long-path line without steering"
cmp -s "$work/nosteering/asked.txt" "$work/nosteering/afterp.txt" || fail "P without steering changed the screen"
[ "$(row "$work/nosteering/asked.txt" 1)" = "  Toinen kohdepaikka  k/e ?" ] || fail "a key named without steering"
run samespot sim "K1{Enter}xxEK1993{Enter}6{Enter}21{Enter}EMLKKP20LEabc{dump asked}P{dump afterp}E"
[ "$(row "$work/samespot/asked.txt" 22)" = "" ] || fail "a long-path line for the station itself"
cmp -s "$work/samespot/asked.txt" "$work/samespot/afterp.txt" || fail "P for a target without a bearing changed the screen"
echo "long path: all passed"
