#!/usr/bin/env bash
# Whole runs of LINKAARI with key scripts: every screen at its key wait is
# compared with the golden dumps, and the printer listing with its golden
# lines. UPDATE_GOLDEN=1 writes the dumps as the new golden ones.
set -euo pipefail
golden="$SOURCE_DIR/tests/golden/linkaari"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # run NAME PRINTER: keys NAME.keys, dumps into $work/NAME
  mkdir -p "$work/$1"
  set +e
  (cd "$work" && XDG_STATE_HOME="$work/state" PC_PRINTER="$2" PC_DISPLAY=headless \
     PC_KEYS="$golden/$1.keys" PC_DUMP_DIR="$work/$1" "$BUILD_DIR/linkaari")
  code=$?
  set -e
  [ "$code" = 0 ] || fail "$1: exit code $code"
  if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
    rm -rf "${golden:?}/$1" && cp -r "$work/$1" "$golden/$1"
  fi
  diff -r "$golden/$1" "$work/$1" > "$work/$1.diff" || { cat "$work/$1.diff" | head -40; fail "$1: screens differ"; }
}

run walk "file:$work/walk.listing"
if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then cp "$work/walk.listing" "$golden/walk.listing"; fi
diff "$golden/walk.listing" "$work/walk.listing" || fail "walk: listing differs"
# The same screens and listing under a Finnish locale and under C with
# LANGUAGE asking for English.
for setting in "LANG=fi_FI.UTF-8" "LANG=C LANGUAGE=en"; do
  (
    # shellcheck disable=SC2086  # the setting is words
    export $setting
    rm -f "$work/walk.listing"
    run walk "file:$work/walk.listing"
    diff "$golden/walk.listing" "$work/walk.listing" || fail "walk: listing differs under $setting"
  ) || fail "walk differs under $setting"
done

# "E" at the printer question: nothing reaches the printer at all.
run refusals "file:$work/refusals.listing"
[ ! -e "$work/refusals.listing" ] || fail "refusals: printing was off, yet lines were printed"
[ ! -e "$work/state" ] || fail "refusals: lines were kept though nothing was printed"
# A printer file that cannot be written: the message comes with the first
# line (on the station screen), names the file that keeps the listing, and
# comes again at the end; the kept file holds the whole listing.
mkdir -p "$work/unwritable"
printf '%s' ' k60 25{Enter}{dump heading_failed}10{Enter}45{Enter}40{Enter}50{Enter} x{dump end_message} ' > "$work/unwritable.keys"
(cd "$work" && XDG_STATE_HOME="$work/state" PC_PRINTER="file:$work/no/x" PC_DISPLAY=headless \
   PC_KEYS="$work/unwritable.keys" PC_DUMP_DIR="$work/unwritable" "$BUILD_DIR/linkaari") || fail "unwritable: exit code $?"
for dump in heading_failed end_message; do
  [ "$(sed -n 18p "$work/unwritable/$dump.txt" | sed 's/ *$//')" = \
    "Tulostus ei onnistu: tiedostoon $work/no/x ei voi kirjoittaa" ] || fail "unwritable: $dump line 1"
  [ "$(sed -n 19p "$work/unwritable/$dump.txt" | sed 's/ *$//')" = "Tuloste on tallessa tiedostossa" ] || fail "unwritable: $dump line 2"
done
sed -n 10p "$work/unwritable/heading_failed.txt" | grep -q '^Asemapaikan leveys ? 60 25 ' || fail "unwritable: the station screen is gone"
kept=$(sed -n 20p "$work/unwritable/end_message.txt" | sed 's/ *$//')
case "$kept" in "$work/state/linkaari/tuloste-"*.txt) ;; *) fail "unwritable: kept file named as '$kept'";; esac
head -7 "$golden/walk.listing" | cmp - "$kept" || fail "unwritable: the kept listing differs"
echo "linkaari runs: screens and listing as expected"
