#!/usr/bin/env bash
# PALLOKE's start option and start screens as whole-program runs.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
golden="$SOURCE_DIR/tests/golden/start"
run() {  # run NAME KEYS [OPTION]: headless run, dumps in $work/NAME
  mkdir -p "$work/$1"
  printf '%s' "$2" > "$work/$1/keys"
  set +e
  PC_DISPLAY=headless PC_KEYS="$work/$1/keys" PC_DUMP_DIR="$work/$1" "$BUILD_DIR/palloke" ${3:+"$3"}
  status=$?
  set -e
}
check() {  # check NAME DUMP GOLDEN
  if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then cp "$work/$1/$2.txt" "$golden/$3.txt"; fi
  diff -u "$golden/$3.txt" "$work/$1/$2.txt"
}
fail() { echo "FAIL: $*"; exit 1; }

run help "" "?"
[ "$status" = 0 ] || fail "grid help exit $status"
check help final grid_help
run helpmore "" "?xyz"
check helpmore final grid_help

run hint "{dump hint}s"
[ "$status" = 0 ] || fail "S on the hint screen: exit $status"
check hint hint hint_screen
check hint final hint_exit

run screens "x{dump title}{F1}{dump second}"
check screens title title_screen
check screens second second_screen
[ "$status" = 3 ] || fail "an exhausted script must end with 3, got $status"

# "r" and "R" skip the hint screen; a lower-case l is the normal start.
run skip "{dump first}" r
grep -q '\* PALLOKE \*' "$work/skip/first.txt" || fail "r did not skip the hint"
run skip2 "{dump first}" Rxx
grep -q '\* PALLOKE \*' "$work/skip2/first.txt" || fail "R... did not skip the hint"
run lower "{dump first}" l
grep -q 'palloke ? <ENTER>' "$work/lower/first.txt" || fail "l skipped the hint"
# The key script may stand in PC_KEYS itself; the dump folder is made.
(cd "$work" && PC_DISPLAY=headless PC_KEYS='x{dump inline}' PC_DUMP_DIR="$work/new" "$BUILD_DIR/palloke" > /dev/null) || true
grep -q '\* PALLOKE \*' "$work/new/inline.txt" || fail "inline key script"
(cd "$work" && PC_DISPLAY=headless PC_KEYS=k PC_DUMP_DIR="$work/q" "$BUILD_DIR/palloke" '?') || fail "PC_KEYS=k with ?"
diff -u "$golden/grid_help.txt" "$work/q/final.txt"
echo "start options: all passed"
