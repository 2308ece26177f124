#!/usr/bin/env bash
# The azimuthal map in whole PALLOKE sessions on the headless backend: the
# cursor's kilometre steps and picks, the screens of VGA and EGA against
# their goldens (UPDATE_GOLDEN=1 writes them anew), and the key A.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
golden="$SOURCE_DIR/tests/golden/azimuthal"
fail() { echo "FAIL: $*"; exit 1; }

start='xxxEKKP20LEx2{Enter}E'
sunDate='EK1993{Enter}6{Enter}21{Enter}'

run() {  # run NAME ADAPTER MAP KEYS: one session in its own folder
  local name=$1 adapter=$2 map=$3 keys=$4
  mkdir -p "$work/$name"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$name/"
  printf '%s' "$start$keys" > "$work/$name/keys"
  (cd "$work/$name" && PC_DISPLAY=headless PC_ADAPTER=$adapter PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys \
     PC_DUMP_DIR=. PALLOKE_MAP=$map "$BUILD_DIR/palloke" R > /dev/null) || fail "$name: exit code $?"
}
repeat() { local i out=""; for ((i = 0; i < $2; i++)); do out+=$1; done; printf '%s' "$out"; }

# The cursor with F3 (1000 km a step on the screen, up is north at KP20LE):
# each pick's bearing and distance as the result line shows them.
while read -r name keys bearing distance; do
  run "cursor_$name" vga azimuthal "${sunDate}K{F3}${keys}{F4}{dump pick}xbcE"
  line=$(sed -n 1p "$work/cursor_$name/pick.txt")
  expected=$(printf 'Suunta kohteeseen %5s etaisyys %5s km' "$bearing" "$distance")
  [[ "$line" == *"$expected"* ]] || fail "cursor $name: '$line', expected '$expected'"
done <<EOF2
right $(repeat '{Right}' 5) 90.0 5000
down $(repeat '{Down}' 7) 180.0 7000
left $(repeat '{Left}' 3) 270.0 3000
up $(repeat '{Up}' 12) 0.0 12000
diagonal $(repeat '{Up}' 3)$(repeat '{Right}' 3) 45.0 4243
EOF2
# The steps of F1 and F2, and the rim: 20 steps reach the antipode, the 21st is not taken.
run cursor_small vga azimuthal "${sunDate}K{F1}{Right}{Right}{F2}{Up}{F4}{dump pick}xbcE"
grep -q 'etaisyys   269 km' "$work/cursor_small/pick.txt" || fail "F1 and F2 steps: $(sed -n 1p "$work/cursor_small/pick.txt")"
run cursor_rim vga azimuthal "${sunDate}K{F3}$(repeat '{Down}' 21){F4}{dump pick}xbcE"
grep -q 'etaisyys 20000 km' "$work/cursor_rim/pick.txt" || fail "the rim: $(sed -n 1p "$work/cursor_rim/pick.txt")"

# The mouse (headless clicks on the screen's pixels): a double-click 5000 km
# right of the centre picks as five F3 steps and F4 do; on the world map a
# click moves the X to (0 N, 140 W) and F4 picks it; a click off the map
# leaves the X where it was.
run click_azimuthal vga azimuthal "${sunDate}K{doubleclick 355 200}{dump pick}xbcE"
cmp -s "$work/click_azimuthal/pick.png" "$work/cursor_right/pick.png" || fail "a double-click does not pick as the keys do"
run click_world vga world "${sunDate}K{click 96 200}{F4}{dump pick}xbcE"
grep -q 'locator: CJ00AA' "$work/click_world/pick.txt" || fail "world click: $(sed -n 1p "$work/click_world/pick.txt")"
run click_off vga world "${sunDate}K{click 5 5}{F4}{dump pick}xbcE"
run click_none vga world "${sunDate}K{F4}{dump pick}xbcE"
cmp -s "$work/click_off/pick.txt" "$work/click_none/pick.txt" || fail "a click off the map moved the X"
# Clicks are taken only by the cursor: at a pause they are no key.
run click_pause vga azimuthal "${sunDate}K{F4}{click 300 300}{dump pause}xbcE"
grep -q 'AURINKO Nousu' "$work/click_pause/pause.txt" || fail "a click at the pause went on"

# A target in Japan with the real-time sun on VGA and EGA: the screen's
# text and its picture.
japan='KEMLKPM95TQ{dump japan}{F10}E'
for adapter in vga ega; do
  run "japan_$adapter" "$adapter" azimuthal "$japan"
  for file in japan.txt japan.png; do
    [ -f "$work/japan_$adapter/$file" ] || fail "japan $adapter: no $file"
  done
  if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
    cp "$work/japan_$adapter/japan.txt" "$golden/japan.$adapter.txt"
    sha256sum < "$work/japan_$adapter/japan.png" > "$golden/japan.$adapter.png.sha256"
  fi
  diff -u "$golden/japan.$adapter.txt" "$work/japan_$adapter/japan.txt" || fail "japan $adapter: the text differs"
  [ "$(sha256sum < "$work/japan_$adapter/japan.png")" = "$(cat "$golden/japan.$adapter.png.sha256")" ] ||
    fail "japan $adapter: the picture differs (see $work/japan_$adapter/japan.png)"
done

# The key A (a capital) switches the map on the real-time display and back:
# the world map then is the world map of a run that never switched, and the
# azimuthal map the one of a run that started on it. A small a does not switch.
run switched vga world 'KEMLKPM95TQ{dump world}A{dump azimuthal}A{dump back}a{dump small}{F10}E'
run plain vga world 'KEMLKPM95TQ{dump world}{F10}E'
cmp -s "$work/switched/back.png" "$work/plain/world.png" || fail "the world map after A A differs"
cmp -s "$work/switched/small.png" "$work/plain/world.png" || fail "a small a switched the map"
[ "$(sha256sum < "$work/switched/azimuthal.png")" = "$(cat "$golden/japan.vga.png.sha256")" ] ||
  fail "the azimuthal map after A differs from the one started on it"
echo "azimuthal sessions agree"
