#!/usr/bin/env bash
# Whole PALLOKE runs on the headless backend with the shipped data: each
# search text of the table finds what is listed (blanks and case aside, a
# whole call its group and its prefix), and Backspace edits a search text.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
# Start screens, station KP20LE, offset +2, no rotator; the sun events of a date.
start='xxxEKKP20LEx2{Enter}EEK1993{Enter}6{Enter}21{Enter}'

# hits SOURCE TEXT: the rows of the first page of hits for TEXT typed at the
# search that SOURCE keys lead to (the run then ends with the script).
hits() {
  printf '%s' "$start$1$2{Enter}{dump hits}" > "$work/keys"
  rm -f "$work/hits.txt"
  local code=0
  (cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR=. \
     "$BUILD_DIR/palloke" R > /dev/null) || code=$?
  [ "$code" = 3 ] || fail "$2: exit code $code"
  sed -n '10,14p' "$work/hits.txt"
}

place='EMX' callGroup='EMU' prefix='ECE' country='ECK'
# source | typed | a hit that must be listed (as the screen shows it)
while IFS='|' read -r source typed hit; do
  shown=$(hits "${!source}" "$typed")
  grep -qF -- "$hit" <<<"$shown" || { echo "$shown"; fail "$source search for '$typed' does not list '$hit'"; }
  grep -q 'ei loytynyt' <<<"$shown" && fail "$source search for '$typed': not found"
  echo "ok: $source '$typed' lists '$hit'"
done <<'TABLE'
place|new york| New York City
place|NEW YORK| New York City
place|los angeles| Los Angeles
place|boston| Boston
country|united states|Maa: United States of America
country|FIN|Maa: Finland
callGroup|UA3ABC| UA3A-C
callGroup|UR5EAA| UR#E
callGroup|UA3| UA3A-C
prefix|OH2XYZ| OH
prefix|3D2/C| 3D2/C
prefix|oh| OH0
TABLE

# A whole call finds only its own groups: UR5EAA lists UR#E alone.
shown=$(hits "$callGroup" UR5EAA)
[ "$(grep -o 'U[A-Z#0-9-]*' <<<"$shown" | sort -u | tr '\n' ' ')" = "UR#E " ] || { echo "$shown"; fail "UR5EAA lists more than UR#E"; }

# Backspace edits the text and its echo: anc, Backspace, ch finds Anchorage.
printf '%s' "${start}${place}anc{Bs}{dump typed}ch{Enter}{dump hits}" > "$work/keys"
code=0
(cd "$work" && PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR=. \
   "$BUILD_DIR/palloke" R > /dev/null) || code=$?
[ "$code" = 3 ] || fail "backspace: exit code $code"
[ "$(sed -n 14p "$work/typed.txt" | sed 's/ *$//')" = "  Anna kohteen nimi tai vain sen alkuosa pienin kirjaimin ? An" ] ||
  fail "the echo after Backspace: $(sed -n 14p "$work/typed.txt")"
grep -qF ' Anchorage' "$work/hits.txt" || { cat "$work/hits.txt"; fail "anc, Backspace, ch does not find Anchorage"; }
echo "palloke search: all passed"
