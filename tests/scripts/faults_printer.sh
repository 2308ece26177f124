#!/usr/bin/env bash
# The printer refusing the job: LINKAARI with PC_PRINTER=lp and an lp that
# fails in several ways. Each time the screen says why, names the file that
# keeps the listing, the kept file holds the whole listing, and the program
# ends normally. lp's error text is shown with its control bytes made
# visible; a printer file that is a FIFO never makes the program wait.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
golden="$SOURCE_DIR/tests/golden/linkaari"
mkdir -p "$work/bin"
row() { sed -n "$2p" "$1" | sed 's/ *$//'; }

refused() {  # refused CASE PRINTER LP_BODY EXPECTED_REASON
  local name=$1 printer=$2 body=$3 reason=$4
  mkdir -p "$work/$name/bin" "$work/$name/dumps"
  printf '#!/bin/sh\n%s\n' "$body" > "$work/$name/bin/lp"
  chmod +x "$work/$name/bin/lp"
  printf '%s' ' k60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x{dump end_message} ' > "$work/$name/keys"
  (cd "$work/$name" && PATH="$work/$name/bin:$PATH" XDG_STATE_HOME="$work/$name/state" PC_PRINTER="$printer" \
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

refused refuses lp:refuser 'cat > /dev/null; echo "lp: Error - The printer or class does not exist." >&2; exit 1' \
  "lp: Error - The printer or class does not exist."
refused silent lp:refuser 'cat > /dev/null; exit 2' "lp päättyi koodilla 2"
refused killed lp:refuser 'kill -9 $$' "lp keskeytyi"
# lp's own words are shown, not obeyed: control bytes as '?' (a bell, a
# backspace over the prefix, an escape sequence), the line cut to its row.
refused controls lp:refuser 'cat > /dev/null; printf "\b\b\b\b\bLPT1 \033[2J\a%0200d\n" 0 >&2; exit 1' \
  "?????LPT1 ?[2J?$(printf '%043d' 0)"
# A long PC_PRINTER: the reason takes one row, the kept file is still named.
long="$work/no/such/folder/$(printf 'x%.0s' $(seq 150))"
refused long "file:$long" 'exit 0' "tiedostoon ${long:0:47}"
# A FIFO as the printer file never stops the program: without a reader it
# cannot be written, with one it is refused as not a plain file.
mkfifo "$work/p"
refused fifo "file:$work/p" 'exit 0' "tiedostoon $work/p ei voi kirjoittaa"
exec 3<>"$work/p"  # a reader (Linux opens a FIFO for both without waiting)
refused fifo_read "file:$work/p" 'exit 0' "tiedosto $work/p ei ole tavallinen tiedosto"
exec 3<&-
# /dev/null and a plain file are printers.
for target in /dev/null "$work/listing.txt"; do
  (cd "$work" && PC_PRINTER="file:$target" PC_DISPLAY=headless PC_DUMP_DIR="$work" \
     PC_KEYS=' k60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x' timeout 60 "$BUILD_DIR/linkaari" > /dev/null) ||
    fail "file:$target: exit code $?"
done
head -7 "$golden/walk.listing" | cmp - "$work/listing.txt" || fail "the listing in a plain file"
echo "printer faults: all passed"
