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
            share/palloke/data/KARPISTE.DTA share/palloke/data/SOURCES.md share/locale/en/LC_MESSAGES/palloke.mo \
            share/doc/palloke/palloke.conf.example; do
  [ -e "$work/prefix/$file" ] || fail "not installed: $file"
done
export HOME="$work/home"
unset XDG_DATA_HOME PALLOKE_DATA XDG_CONFIG_HOME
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
# data in the settings file (as the example writes it): no copy, PALLOKE reads there.
mkdir -p "$HOME/.config/palloke" "$work/filedata"
sed 's|^# data = .*|data = '"$work/filedata"'|' "$work/prefix/share/doc/palloke/palloke.conf.example" \
  > "$HOME/.config/palloke/palloke.conf"
rm -rf "$userdata"
printf 'xxxEE' > "$work/keys"
(cd "$work" && PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" "$work/prefix/bin/palloke" R >/dev/null) || true
[ ! -e "$userdata" ] || fail "data copied to the per-user folder though the settings file names one"
grep -q 'Tiedosto QTH.DTA puuttuu' "$work/final.txt" || fail "PALLOKE did not read the settings file's data folder"
cp "$SOURCE_DIR/data/QTH.DTA" "$work/filedata/"
(cd "$work" && PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" "$work/prefix/bin/palloke" R >/dev/null) || true
grep -q '1 Helsinki' "$work/final.txt" || fail "the settings file's QTH.DTA not read"
# --data= on the command line: no copy either.
(cd "$work" && PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" XDG_CONFIG_HOME="$work/none" \
   "$work/prefix/bin/palloke" --data="$work/filedata" R >/dev/null) || true
[ ! -e "$userdata" ] || fail "data copied to the per-user folder though --data= names one"
grep -q '1 Helsinki' "$work/final.txt" || fail "--data= through the launcher not read"
# Every line of the example, its '#' taken away, is a setting the programs take.
sed 's/^# \([a-z0-9-]* = \)/\1/' "$work/prefix/share/doc/palloke/palloke.conf.example" \
  > "$HOME/.config/palloke/palloke.conf"
[ "$(grep -c '^[a-z]' "$HOME/.config/palloke/palloke.conf")" -ge 14 ] || fail "the example's lines not uncommented"
code=0
(cd "$work" && PC_DISPLAY=headless PC_KEYS=x PC_DUMP_DIR="$work" "$work/prefix/bin/palloke" R >/dev/null 2> "$work/err") ||
  code=$?
[ "$code" = 3 ] || fail "the example's settings refused: exit $code $(cat "$work/err")"
rm "$HOME/.config/palloke/palloke.conf"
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
