#!/usr/bin/env bash
# Started in a folder without the data files (build/palloke from the
# clone's top): the screens stay the program's own, and standard error says,
# at the start and again at the end, which folder was searched and how to
# start with the shipped data. A folder with any data file gets no such line.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/named" "$work/some"
cp "$SOURCE_DIR/data/QRAC.DTA" "$work/some/"

# run FOLDER [PALLOKE_DATA]: the start screens and the adapter, then the keys run out.
run() {
  (cd "$1" && env ${2:+PALLOKE_DATA=$2} PC_DISPLAY=headless PC_KEYS='xxx' PC_DUMP_DIR="$work" \
     "$BUILD_DIR/palloke" R > /dev/null 2> "$work/stderr") || true
}
run "$work/empty"
[ "$(grep -c "^palloke: the current folder $work/empty holds none of the data files.\$" "$work/stderr")" = 2 ] ||
  fail "not told twice which folder was searched: $(cat "$work/stderr")"
grep -q "PALLOKE_DATA=FOLDER palloke" "$work/stderr" && grep -q "scripts/run-palloke.sh" "$work/stderr" &&
  grep -q "the installed palloke" "$work/stderr" || fail "no way to the shipped data told: $(cat "$work/stderr")"
grep -q 'Kartan v.*rikomento muutetaan k/e ?' "$work/final.txt" || fail "the screens changed"

run "$work/empty" "$work/named"
grep -q "^palloke: the data folder $work/named (PALLOKE_DATA) holds none of the data files.\$" "$work/stderr" ||
  fail "PALLOKE_DATA's folder not named: $(cat "$work/stderr")"

# The data folder given as an option is named with it.
(cd "$work/empty" && PC_DISPLAY=headless PC_KEYS='xxx' PC_DUMP_DIR="$work" \
   "$BUILD_DIR/palloke" --data="$work/named" R > /dev/null 2> "$work/stderr") || true
grep -q "^palloke: the data folder $work/named (--data) holds none of the data files.\$" "$work/stderr" ||
  fail "--data's folder not named: $(cat "$work/stderr")"

run "$work/some"
[ -s "$work/stderr" ] && fail "a folder with data files got the hint: $(cat "$work/stderr")"
run "$work/empty" "$SOURCE_DIR/data"
[ -s "$work/stderr" ] && fail "PALLOKE_DATA with the data got the hint: $(cat "$work/stderr")"
echo "data folder hint: passed"
