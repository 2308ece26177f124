#!/usr/bin/env bash
# dta cty: the shipped QRAC.DTA and CALLAND.DTA come from the cty.dat they
# were made from, byte for byte; a moved entity moves its records; the
# marks of the format are read; a malformed file is refused with its line
# and leaves the old files in place.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
dta="$BUILD_DIR/dta"
cty=/usr/share/hamradio-files/cty.dat
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -e "$cty" ]; then
  [ "${CI:-}" = true ] && fail "$cty is missing (hamradio-files)"
  echo "hamradio-files missing: skipped"; exit 77
fi
mkdir "$work/shipped"
"$dta" cty "$cty" "$work/shipped" > /dev/null
cmp "$work/shipped/QRAC.DTA" "$SOURCE_DIR/data/QRAC.DTA" || fail "QRAC.DTA not reproduced"
cmp "$work/shipped/CALLAND.DTA" "$SOURCE_DIR/data/CALLAND.DTA" || fail "CALLAND.DTA not reproduced"

# Finland moved: its primary record and its alias OG follow; nothing else changes.
sed 's/^\(Finland: *15: *18: *EU: *\)61.38: *-24.82:/\165.00:  -26.50:/' "$cty" > "$work/moved.dat"
mkdir "$work/moved"
"$dta" cty "$work/moved.dat" "$work/moved" > /dev/null
"$dta" show "$work/shipped/QRAC.DTA" > "$work/before.csv"
"$dta" show "$work/moved/QRAC.DTA" > "$work/after.csv"
changed=$(diff "$work/before.csv" "$work/after.csv" | grep '^>' | sort | tr '\n' ' ' || true)
[ "$changed" = "> OG,65,26.5 > OH,65,26.5 " ] || fail "moved Finland gave: $changed"
cmp -s "$work/shipped/CALLAND.DTA" "$work/moved/CALLAND.DTA" || fail "CALLAND.DTA changed by a move"

# Whole calls are skipped; zone, position, continent and time marks are read.
cat > "$work/small.dat" <<'EOF'
Finland:                  15:  18:  EU:   61.38:   -24.82:    -2.0:  OH:
    OF,OG,OH,=OH2XYZ,
    OH9X(16)[19]<68.50/-27.25>{EU}~-2.0~;
Aland Islands:            15:  18:  EU:   60.13:   -20.37:    -2.0: *OH0:
    OH0;
EOF
mkdir "$work/small"
"$dta" cty "$work/small.dat" "$work/small" > /dev/null
"$dta" show "$work/small/QRAC.DTA" > "$work/small.csv"
"$dta" show "$work/small/CALLAND.DTA" > "$work/small_countries.csv"
grep -q '^OH9X,68.5,27.25$' "$work/small.csv" || fail "own position of OH9X not used"
grep -q '^OH9X,OH9X / Finland,19,16,$' "$work/small_countries.csv" || fail "zones of OH9X not used"
grep -q '^OH0,Aland Islands,18,15,$' "$work/small_countries.csv" || fail "starred entity not kept"
grep -q 'OH2XYZ' "$work/small.csv" && fail "a whole call became a record"
[ "$(($(wc -l < "$work/small.csv") - 1))" = 5 ] || fail "small file: $(cat "$work/small.csv")"

# Malformed files: the line is named, the old pair stays, no temporary file is left.
header='Finland:                  15:  18:  EU:   61.38:   -24.82:    -2.0:  OH:'
while IFS='|' read -r text expected; do
  printf "$text" > "$work/bad.dat"
  rm -rf "$work/kept" && mkdir "$work/kept"
  printf old > "$work/kept/QRAC.DTA" && printf old > "$work/kept/CALLAND.DTA"
  if "$dta" cty "$work/bad.dat" "$work/kept" > /dev/null 2> "$work/err"; then
    fail "accepted: $text"
  fi
  grep -qF "$expected" "$work/err" || fail "for $text: wanted '$expected', got: $(cat "$work/err")"
  grep -q 'nothing written' "$work/err" || fail "no 'nothing written' for $text"
  [ "$(cat "$work/kept/QRAC.DTA")$(cat "$work/kept/CALLAND.DTA")" = oldold ] || fail "files replaced: $text"
  [ "$(ls "$work/kept" | wc -l)" = 2 ] || fail "left behind: $(ls "$work/kept")"
done <<EOF
Finland: 15: 18: EU: 61.38: -24.82: OH:\n    OH;\n|line 1: an entity line has eight fields
Fin\001land: 15: 18: EU: 61.38: -24.82: -2.0: OH:\n    OH;\n|line 1: a control character in the name
Fin\344land: 15: 18: EU: 61.38: -24.82: -2.0: OH:\n    OH;\n|line 1: the name is not UTF-8
Finland: 15: 18: EU: 61.38: -24.82: -2.0: O\tH:\n    OH;\n|line 1: primary prefix
Finland: 15: x: EU: 61.38: -24.82: -2.0: OH:\n    OH;\n|line 1: ITU zone 'x'
Finland: 15: 18: EU: 161.38: -24.82: -2.0: OH:\n    OH;\n|line 1: latitude '161.38'
$header\n    OF,OG,\n    O!H;\n|line 3: 'O!H': unknown or unclosed mark
$header\n    OF,=(15);\n|line 2: '=(15)' is not a prefix or call
$header\n    OF,OH(41);\n|line 2: 'OH(41)': bad value in (41)
$header\n    OF,OH#;\n|line 2: 'OH#': unknown or unclosed mark
$header\n    OF,OH\n\n|line 3: the prefixes of OH (line 1) do not end with ';'
$header\n    OF,OH,\n$header\n    OH;\n|line 3: the prefixes of OH (line 1) do not end with ';'
$header\n    OF;\n$header\n    OH;\n|line 3: primary prefix OH is given to two entities
\n\n|no entities in the file
EOF

# CALLAND.DTA cannot be replaced (read-only): QRAC.DTA gets its old contents back.
mkdir "$work/pair"
printf old > "$work/pair/QRAC.DTA" && printf old > "$work/pair/CALLAND.DTA"
chmod 444 "$work/pair/CALLAND.DTA"
if "$dta" cty "$work/small.dat" "$work/pair" > /dev/null 2> "$work/err"; then fail "read-only CALLAND.DTA replaced"; fi
grep -q 'as they were' "$work/err" || fail "no word of the kept pair: $(cat "$work/err")"
[ "$(cat "$work/pair/QRAC.DTA")" = old ] || fail "QRAC.DTA replaced although CALLAND.DTA was not"

# A FIFO named QRAC.DTA in the folder: refused at once, not waited on.
mkdir "$work/fifo"
mkfifo "$work/fifo/QRAC.DTA"
code=0
timeout 10 "$dta" cty "$work/small.dat" "$work/fifo" > /dev/null 2> "$work/err" || code=$?
[ "$code" != 124 ] || fail "dta cty waited on a FIFO QRAC.DTA"
[ "$code" != 0 ] || fail "dta cty wrote over a FIFO"
grep -q 'not a regular file' "$work/err" || fail "FIFO QRAC.DTA: $(cat "$work/err")"
[ -p "$work/fifo/QRAC.DTA" ] || fail "the FIFO was replaced"

# Without a folder: the per-user data folder of the installed launcher.
export HOME="$work/home"
unset XDG_DATA_HOME
"$dta" cty "$work/small.dat" > /dev/null
cmp -s "$HOME/.local/share/palloke/QRAC.DTA" "$work/small/QRAC.DTA" || fail "default folder not used"
XDG_DATA_HOME="$work/xdg" "$dta" cty "$work/small.dat" > /dev/null
[ -e "$work/xdg/palloke/CALLAND.DTA" ] || fail "XDG_DATA_HOME not used"
echo "dta cty: shipped files reproduced, moves, marks and malformed files checked"
