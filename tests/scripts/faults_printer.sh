#!/usr/bin/env bash
# The printer refusing the job: LINKAARI with PC_PRINTER=lp and an lp that
# fails in several ways. Each time the screen says why, names the file that
# keeps the listing, the kept file holds the whole listing, and the program
# ends normally.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
golden="$SOURCE_DIR/tests/golden/linkaari"
mkdir -p "$work/bin"
row() { sed -n "$2p" "$1" | sed 's/ *$//'; }

refused() {  # refused CASE LP_BODY EXPECTED_REASON
  local name=$1 body=$2 reason=$3
  mkdir -p "$work/$name/bin" "$work/$name/dumps"
  printf '#!/bin/sh\n%s\n' "$body" > "$work/$name/bin/lp"
  chmod +x "$work/$name/bin/lp"
  printf '%s' ' k60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x{dump end_message} ' > "$work/$name/keys"
  (cd "$work/$name" && PATH="$work/$name/bin:$PATH" XDG_STATE_HOME="$work/$name/state" PC_PRINTER=lp:refuser \
     PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR="$work/$name/dumps" timeout 120 "$BUILD_DIR/linkaari" > /dev/null) \
    || fail "$name: exit code $?"
  local dump="$work/$name/dumps/end_message.txt"
  [ -f "$dump" ] || fail "$name: no end message"
  [ "$(row "$dump" 18)" = "Tulostus ei onnistu: $reason" ] || fail "$name: reason '$(row "$dump" 18)'"
  [ "$(row "$dump" 19)" = "Tuloste on tallessa tiedostossa" ] || fail "$name: no kept-file line"
  local kept
  kept=$(row "$dump" 20)
  case "$kept" in "$work/$name/state/linkaari/tuloste-"*.txt) ;; *) fail "$name: kept file named as '$kept'";; esac
  head -7 "$golden/walk.listing" | cmp - "$kept" || fail "$name: the kept listing differs"
}

refused refuses 'cat > /dev/null; echo "lp: Error - The printer or class does not exist." >&2; exit 1' \
  "lp: Error - The printer or class does not exist."
refused silent 'cat > /dev/null; exit 2' "lp päättyi koodilla 2"
refused killed 'kill -9 $$' "lp keskeytyi"
echo "printer faults: all passed"
