#!/usr/bin/env bash
# The dta tool: every shipped data file shown as CSV and made again gives
# the same bytes; a CSV with bad rows names them and writes nothing.
set -euo pipefail
dta="$BUILD_DIR/dta"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=0
for file in "$SOURCE_DIR"/data/*.DTA; do
  [ -e "$file" ] || continue
  name=$(basename "$file")
  "$dta" show "$file" > "$work/$name.csv"
  "$dta" make "${name%.DTA}" "$work/$name.csv" "$work/$name"
  cmp "$file" "$work/$name"
  count=$((count + 1))
done
[ "$count" -ge 7 ] || { echo "only $count data files found"; exit 1; }

printf 'prefix,country,itu,cq,qso\nOH,Finland,18,15,\nOH0,Åland Islands ☃,18,15,\nW1,United States of America and all the rest,8,5,\n' > "$work/bad.csv"
if "$dta" make CALLAND "$work/bad.csv" "$work/BAD.DTA" 2> "$work/err"; then
  echo "bad rows were accepted"; exit 1
fi
grep -q 'row 2 (line 3): country: a character that code page 437 does not have' "$work/err"
grep -q 'row 3 (line 4): country: longer than 35 characters' "$work/err"
grep -q 'nothing written' "$work/err"
[ ! -e "$work/BAD.DTA" ]
[ "$(head -1 "$work/QRAC.DTA.csv")" = "name,lat,lon" ]
grep -q '^W6,34.05' "$work/QRAC.DTA.csv"
# Quoted fields (a comma, a doubled quote), CP437 letters and the six
# unused bytes of a station come back as written.
printf 'name,lat,lon,unused\n"Koti, ""vanha""",60.5,-0.25,0102030405FF\nJyväskylä,62.2426,25.7473,000000000000\n,0,0,000000000000\n' > "$work/qth.csv"
"$dta" make qth "$work/qth.csv" "$work/QTH.DTA"
[ "$(stat -c %s "$work/QTH.DTA")" = $((3 * 34)) ]
"$dta" show "$work/QTH.DTA" > "$work/back.csv"
cmp "$work/qth.csv" "$work/back.csv"
echo "dta: $count files round-trip"
