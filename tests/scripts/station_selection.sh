#!/usr/bin/env bash
# The station question of a whole run: the shipped QTH.DTA listed with its
# numbers, a station taken from it, and the end with the file message when
# QTH.DTA is missing.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
row() { sed -n "$2p" "$1" | sed 's/ *$//'; }   # screen row N of a dump, blanks cut

# Option R skips the hint screen; keys through the start screens, the
# adapter pause and no map colour change, then E to the locator question.
to_station='xxxE'
run() {  # run KEYS in $work; sets $code
  printf '%s' "$to_station$1" > "$work/keys"
  set +e
  (cd "$work" && PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR="$work" "$BUILD_DIR/palloke" R >/dev/null)
  code=$?
  set -e
}

cp "$SOURCE_DIR/data/QTH.DTA" "$work/"
run '{dump ask}E{dump list}4{Enter}{dump again}5{Enter}{dump chosen}x{dump offset}'
[ "$(row "$work/ask.txt" 10)" = "Asemapaikka annetaan Maidenhead-locatorilla  k/e ?" ] || fail "question"
[ "$(row "$work/list.txt" 10)" = "1 Helsinki   2 Jyväskylä   3 Oulu   5 Rovaniemi" ] || fail "list"
[ "$(row "$work/again.txt" 14)" = "Valinta ?" ] || fail "an empty slot is asked again"
[ "$(row "$work/chosen.txt" 10)" = "Asemapaikka: Rovaniemi" ] || fail "chosen station"
[ "$(row "$work/chosen.txt" 12)" = "Leveysaste       66.5039" ] || fail "latitude"
[ "$(row "$work/chosen.txt" 15)" = "locator: KP26UM" ] || fail "locator"
grep -q "Erotus (Paikallinen aika - UTC) tuntia ?" "$work/offset.txt" || fail "the clock offset follows"

rm "$work/QTH.DTA"
run 'E'
[ "$code" = 0 ] || fail "exit code $code without QTH.DTA"
[ "$(row "$work/final.txt" 12)" = "         Tiedosto QTH.DTA puuttuu tai on virheellinen" ] || fail "file message"
[ "$(row "$work/final.txt" 14)" = "         Käytä ohjelmaa PAIKAT.COM" ] || fail "advice"
echo "station selection: all checks passed"
