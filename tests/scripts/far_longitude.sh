#!/usr/bin/env bash
# Far-out target longitudes end like any target, never in a hang: typed in
# the coordinates entry, and read from a damaged place file.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
start='xxxEKKP20LEx2{Enter}EEK1993{Enter}6{Enter}21{Enter}'

run() {  # run NAME KEYS: a whole run in its own copy of the data; leaves $work/NAME
  local name=$1 keys=$2 code=0
  mkdir -p "$work/$name"
  cp "$SOURCE_DIR"/data/*.DTA "$work/$name/"
  [ -n "${PLACES_CSV:-}" ] && "$BUILD_DIR/dta" make QRAX "$PLACES_CSV" "$work/$name/QRAX.DTA"
  printf '%s' "$start$keys" > "$work/$name/keys"
  (cd "$work/$name" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR=. \
     timeout 20 "$BUILD_DIR/palloke" R > /dev/null) || code=$?
  [ "$code" != 124 ] || fail "$name: hangs"
  [ "$code" = 0 ] || fail "$name: exit code $code"
}

# Typed: 1000 is wrapped to 280, whose sun is that of -80 (the same line as
# -80 typed); the rest need only end.
run typed1000 'EMLED60{Enter}1000{Enter}{dump result}abc{dump another}E'
grep -q 'Suunta kohteeseen' "$work/typed1000/result.txt" || fail "typed 1000: no result line"
grep -q 'AURINKO Nousu UTC 0807 21. 6.' "$work/typed1000/result.txt" || fail "typed 1000: sunrise of -80 on the date"
grep -q 'Toinen kohdepaikka' "$work/typed1000/another.txt" || fail "typed 1000: no next target"
for lon in 1e30 -1e30 99999999; do
  run "typed$lon" "EMLED60{Enter}$lon{Enter}{dump result}abcE"
done

# A place file whose Boston lies a huge way east.
"$BUILD_DIR/dta" show "$SOURCE_DIR/data/QRAX.DTA" | sed 's/^Boston,\([^,]*\),.*/Boston,\1,1e30/' > "$work/places.csv"
grep -q '^Boston,42.*,1e30$' "$work/places.csv" || fail "no Boston to damage"
PLACES_CSV="$work/places.csv" run damaged 'EMXboston{Enter}{dump hits}K7{Enter}{dump result}abc{dump another}E'
grep -q '7 Boston' "$work/damaged/hits.txt" || fail "damaged file: Boston not found"
grep -q 'Toinen kohdepaikka' "$work/damaged/another.txt" || fail "damaged file: no next target"
echo "far longitudes: all passed"
