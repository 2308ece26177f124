#!/usr/bin/env bash
# cmake --install puts the programs, data and manual pages in place; the
# installed launcher copies the shipped data to a per-user folder once and
# never overwrites the user's own files there.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$BUILD_DIR" --prefix "$work/prefix" > /dev/null
for file in bin/palloke bin/linkaari bin/dta libexec/palloke/palloke share/man/man1/palloke.1 \
            share/man/man1/linkaari.1 share/applications/palloke.desktop share/palloke/data/QRAC.DTA \
            share/palloke/data/KARPISTE.DTA share/palloke/data/SOURCES.md share/locale/en/LC_MESSAGES/palloke.mo; do
  [ -e "$work/prefix/$file" ] || fail "not installed: $file"
done
export HOME="$work/home"
unset XDG_DATA_HOME PALLOKE_DATA
mkdir -p "$HOME"
printf '{dump first}' > "$work/keys"
run() {
  (cd "$work" && PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" "$work/prefix/bin/palloke" R >/dev/null) || true
}
run
userdata="$HOME/.local/share/palloke"
cmp -s "$userdata/QRAC.DTA" "$SOURCE_DIR/data/QRAC.DTA" || fail "shipped data not copied"
grep -q '\* PALLOKE \*' "$work/first.txt" || fail "the launcher did not start PALLOKE"
# The user's own station file stays across a new install and start.
printf 'own' > "$userdata/QTH.DTA"
cmake --install "$BUILD_DIR" --prefix "$work/prefix" > /dev/null
run
[ "$(cat "$userdata/QTH.DTA")" = own ] || fail "the user's QTH.DTA was overwritten"
# PALLOKE_DATA names another folder: no copy, and a missing file there is reported.
mkdir -p "$work/other"
printf 'xxxEE' > "$work/keys"
(cd "$work" && PALLOKE_DATA="$work/other" PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" \
   "$work/prefix/bin/palloke" R >/dev/null) || true
[ -z "$(ls "$work/other")" ] || fail "data copied into PALLOKE_DATA"
grep -q 'Tiedosto QTH.DTA puuttuu' "$work/final.txt" || fail "no missing-file message for PALLOKE_DATA"
# The installed programs find their catalogs in the tree they were installed in.
printf 'xxxNN' > "$work/keys"
(cd "$work" && LANGUAGE=en PALLOKE_DATA="$work/other" PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" \
   "$work/prefix/bin/palloke" R >/dev/null) || true
grep -q 'File QTH.DTA is missing' "$work/final.txt" || fail "the installed palloke speaks no English"
printf '{dump start}x{dump printer}' > "$work/keys"
(cd "$work" && LANGUAGE=en PC_PRINTER=none PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" \
   "$work/prefix/bin/linkaari" >/dev/null) || true
grep -q 'Print on the printer too y/n ?' "$work/printer.txt" || fail "the installed linkaari speaks no English"
echo "install and launcher: passed"
