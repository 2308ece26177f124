#!/usr/bin/env bash
# What the programs and dta write to standard error shows a value's
# control characters as '?', as the screens do: a setting's value, a path,
# a field of a file that is refused. PC_KEYS takes a regular file of at
# most 4 MB (/dev/zero and a FIFO are refused at once), PC_DUMP_DIR a
# folder (a file is refused).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need timeout
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export PC_DISPLAY=headless PC_KEYS='{dump a}'
esc=$'\e[31m\e]0;owned\a'
# refused NAME WANTED COMMAND...: ends within 5 s with code 2 (1 for dta),
# stderr says WANTED and holds no control character but the line ends.
refused() {
  local name=$1 wanted=$2 code=0; shift 2
  timeout 5 "$@" >/dev/null 2>"$work/err" || code=$?
  [ "$code" != 124 ] || fail "$name: hung"
  [ "$code" = 2 ] || [ "$code" = 1 ] || fail "$name: exit $code: $(cat -v "$work/err")"
  grep -qF -- "$wanted" "$work/err" || fail "$name: stderr says: $(cat -v "$work/err")"
  ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err" || fail "$name: control characters on stderr: $(cat -v "$work/err")"
}
refused "PC_CLOCK" "PC_CLOCK: '?[31m?]0;owned?'" env PC_CLOCK="$esc" "$BUILD_DIR/palloke"
refused "PC_ADAPTER" "?[31m" env PC_ADAPTER="$esc" "$BUILD_DIR/linkaari"
refused "PC_KEYS token" "unknown key-script token" env PC_KEYS="{$esc}" "$BUILD_DIR/palloke"
refused "dta show" "dta: cannot read ?[31m" "$BUILD_DIR/dta" show "$esc.DTA" QTH
printf 'Finland: 15: 18: EU: 61.38: -24.82: -2.0: OH:\n    OF,OH(\e[31m);\n' > "$work/bad.dat"
mkdir "$work/out"
refused "dta cty field" "line 2: 'OH(?[31m)'" "$BUILD_DIR/dta" cty "$work/bad.dat" "$work/out"

refused "PC_KEYS=/dev/zero" "PC_KEYS names a file that is not a regular file" env PC_KEYS=/dev/zero "$BUILD_DIR/palloke"
mkfifo "$work/fifo"
refused "PC_KEYS FIFO" "PC_KEYS names a file that is not a regular file" env PC_KEYS="$work/fifo" "$BUILD_DIR/palloke"
head -c 5000000 /dev/zero | tr '\0' 'x' > "$work/big"
refused "PC_KEYS large" "PC_KEYS names a file larger than 4 MB" env PC_KEYS="$work/big" "$BUILD_DIR/palloke"
touch "$work/plain"
refused "PC_DUMP_DIR file" "PC_DUMP_DIR names a file, not a folder: $work/plain" env PC_DUMP_DIR="$work/plain" "$BUILD_DIR/palloke"
echo "ok: stderr shows values safely; PC_KEYS and PC_DUMP_DIR refuse what they cannot take"
