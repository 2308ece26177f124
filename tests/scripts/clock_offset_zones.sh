#!/usr/bin/env bash
# Zones of half and three-quarter hours: the real-time display's clock line
# is the machine's UTC to the second, whether the offset question is
# answered with Enter (the machine's offset) or typed as decimal hours or as
# hours and minutes.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
if [ ! -e /usr/share/zoneinfo/Asia/Kolkata ]; then
  [ "${CI:-}" != true ] || fail "the zone database is missing (tzdata)"
  echo "skipped: the zone database is missing (tzdata)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"

# check ZONE OFFSET-KEYS: station KP20LE, the offset typed, real time for FN20XR.
check() {
  local before after shown
  printf 'xxxekkp20lex%s{Enter}ekemlkfn20xr{dump rt}' "$2" > "$work/keys"
  before=$(date -u +%s)
  (cd "$work" && TZ=$1 PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR=. timeout 30 "$BUILD_DIR/palloke" R >/dev/null) || true
  after=$(date -u +%s)
  shown=$(sed -n 3p "$work/rt.txt" | sed -n 's/.*UTC  \([0-9][0-9]\)\.\([0-9][0-9]\)\.\([0-9][0-9]\).*/\1:\2:\3/p')
  [ -n "$shown" ] || fail "$1 '$2': no clock line: $(sed -n 3p "$work/rt.txt")"
  # The second shown lies between the run's start and end (a day's wrap
  # taken into account).
  local s=$(( 10#${shown:0:2} * 3600 + 10#${shown:3:2} * 60 + 10#${shown:6:2} ))
  local b=$(( before % 86400 )) a=$(( after % 86400 ))
  if [ "$a" -ge "$b" ]; then
    [ "$s" -ge "$b" ] && [ "$s" -le "$a" ] || fail "$1 '$2': the clock line says $shown UTC, the machine $(date -u -d "@$before" +%T)..$(date -u -d "@$after" +%T)"
  else
    [ "$s" -ge "$b" ] || [ "$s" -le "$a" ] || fail "$1 '$2': the clock line says $shown UTC across midnight"
  fi
  echo "$1 '$2': $shown UTC"
}

check Asia/Kolkata ""
check Asia/Kolkata 5.5
check Asia/Kolkata 5:30
check Asia/Kathmandu ""
check Asia/Kathmandu 5:45
check America/St_Johns ""
