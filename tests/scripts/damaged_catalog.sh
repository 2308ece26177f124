#!/usr/bin/env bash
# A damaged message catalog beside the programs (cut to 100 bytes, offsets
# past its end, a FIFO under its name): palloke, linkaari and dta neither
# crash nor hang; they name the catalog on stderr and keep their own
# texts. A whole catalog still gives English.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3 timeout
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin/locale/en/LC_MESSAGES"
cp "$BUILD_DIR"/palloke "$BUILD_DIR"/linkaari "$BUILD_DIR"/dta "$work/bin/"
catalog="$work/bin/locale/en/LC_MESSAGES/palloke.mo"
good="$BUILD_DIR/locale/en/LC_MESSAGES/palloke.mo"
export LANGUAGE=en LANG=C.UTF-8 PC_DISPLAY=headless PC_DUMP_DIR="$work/dumps"
cd "$work"

# run NAME PROGRAM ARGS...: the program within 10 s; its exit code in code,
# its stderr in err.
run() {
  local name=$1; shift
  code=0
  timeout 10 "$@" 2>"$work/err" >/dev/null || code=$?
  [ "$code" != 124 ] || fail "$name: $1 hung"
  [ "$code" -lt 128 ] || fail "$name: $1 crashed ($code): $(cat "$work/err")"
}
# all_three NAME: each program with the catalog as it is now; the screens
# and messages in English when ENGLISH=yes, else Finnish.
all_three() {
  rm -rf "$work/dumps"
  PC_KEYS='{dump hint}S' run "$1" "$work/bin/palloke"
  [ "$code" = 0 ] || fail "$1: palloke ended with $code"
  if [ "$ENGLISH" = yes ]; then grep -q "Press the letter S to stop" "$work/dumps/hint.txt" || fail "$1: palloke not in English"
  else grep -q "Keskeytä painamalla kirjainta S" "$work/dumps/hint.txt" || fail "$1: palloke's hint screen"; fi
  [ "$ENGLISH" = yes ] || grep -q "palloke: the message catalog $catalog .*; it is not used" "$work/err" ||
    fail "$1: palloke did not name the catalog: $(cat "$work/err")"
  PC_KEYS='{dump start}' run "$1" "$work/bin/linkaari"
  [ "$code" = 3 ] || fail "$1: linkaari ended with $code"
  grep -q "LINKAARI" "$work/dumps/start.txt" || fail "$1: linkaari's start screen"
  run "$1" "$work/bin/dta" show "$work/no-such.DTA" QTH
  [ "$code" = 1 ] || fail "$1: dta ended with $code"
  grep -q "no-such.DTA" "$work/err" || fail "$1: dta's message: $(cat "$work/err")"
}

cp "$good" "$catalog"
ENGLISH=yes all_three "whole catalog"
head -c 100 "$good" > "$catalog"
ENGLISH=no all_three "cut to 100 bytes"
# The table of original texts moved past the end of the file.
python3 - "$good" "$catalog" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
struct.pack_into("<I", data, 12, len(data) + 4096)
open(sys.argv[2], "wb").write(data)
PY
ENGLISH=no all_three "offsets past the end"
rm "$catalog"
mkfifo "$catalog"
ENGLISH=no all_three "a FIFO"
echo "ok: a damaged catalog is named and not used"
