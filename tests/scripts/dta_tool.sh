#!/usr/bin/env bash
# The dta tool: every shipped data file shown as CSV and made again gives
# the same bytes in plain decimals; a CSV with bad rows (control
# characters among them) names them and writes nothing.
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
# Control characters in a text are refused, each naming its row.
printf 'name,lat,lon\n' > "$work/controls.csv"
for byte in 01 07 08 09 0a 0d 1b 1f 7f; do
  printf '"A%bB",1,2\n' "\x$byte" >> "$work/controls.csv"
done
if "$dta" make QRAC "$work/controls.csv" "$work/CONTROLS.DTA" 2> "$work/err"; then
  echo "control characters were accepted"; exit 1
fi
[ "$(grep -c 'name: a control character (code [0-9]*) is not allowed' "$work/err")" = 9 ] ||
  { cat "$work/err"; exit 1; }
grep -q 'row 5 (line 6): name: a control character (code 10)' "$work/err"
grep -q 'row 9 (line 11): name: a control character (code 127)' "$work/err"
[ ! -e "$work/CONTROLS.DTA" ]
# Prefixes are found as typed (in capitals); numbers show as plain decimals.
if tail -q -n +2 "$work/QRAC.DTA.csv" "$work/CALLAND.DTA.csv" | cut -d, -f1 | grep "[a-z]"; then
  echo "prefixes with small letters"; exit 1
fi
if cat "$work"/*.csv | grep -E '[0-9]e[-+]?[0-9]'; then
  echo "numbers in exponent form"; exit 1
fi
grep -qx 'UA0W,53.5,90' "$work/QRAU.DTA.csv"
printf 'name,lat,lon\nA,0.00001,-120000000000000000000\nB,-0.5,1e-7\n' > "$work/plain.csv"
"$dta" make QRAC "$work/plain.csv" "$work/PLAIN.DTA"
"$dta" show "$work/PLAIN.DTA" QRAC > "$work/plain_back.csv"
[ "$(sed -n 2,3p "$work/plain_back.csv" | tr '\n' ' ')" = "A,0.00001,-120000000000000000000 B,-0.5,0.0000001 " ] ||
  { cat "$work/plain_back.csv"; exit 1; }
echo "dta: $count files round-trip"
