#!/usr/bin/env bash
# cmake --install puts the programs, data and manual pages in place; the
# installed launcher copies the shipped data to a per-user folder, replaces
# there an unchanged copy of an older shipped file with the new one, never
# the user's own files, and starts in every state of the environment: a
# dangling link in the folder, no HOME, reached through a link, a folder
# that cannot be made (the shipped data then, read-only), a relative
# XDG_DATA_HOME (ignored).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$BUILD_DIR" --prefix "$work/prefix" > /dev/null
for file in bin/palloke bin/linkaari bin/dta libexec/palloke/palloke share/man/man1/palloke.1 \
            share/man/man1/linkaari.1 share/applications/palloke.desktop share/palloke/data/QRAC.DTA \
            share/palloke/data/KARPISTE.DTA share/palloke/data/SOURCES.md share/palloke/data/PALLOKE.DOC \
            share/palloke/data/KORTOHJE.DOC share/palloke/data/SHIPPED.sha256 share/locale/en/LC_MESSAGES/palloke.mo \
            share/doc/palloke/palloke.conf.example; do
  [ -e "$work/prefix/$file" ] || fail "not installed: $file"
done
export HOME="$work/home"
unset XDG_DATA_HOME PALLOKE_DATA XDG_CONFIG_HOME
mkdir -p "$HOME"
printf '{dump first}' > "$work/keys"
# run [LAUNCHER]: the launcher (bin/palloke unless named) to the first screen;
# its messages in $work/stderr.
run() {
  rm -f "$work/first.txt"
  (cd "$work" && PC_DISPLAY=headless PC_KEYS="$work/keys" PC_DUMP_DIR="$work" "${1:-$work/prefix/bin/palloke}" R \
     >/dev/null 2>"$work/stderr") || true
  grep -q '\* PALLOKE \*' "$work/first.txt" 2>/dev/null || { cat "$work/stderr"; fail "the launcher did not start PALLOKE"; }
}
run
userdata="$HOME/.local/share/palloke"
for file in QRAC.DTA PALLOKE.DOC KORTOHJE.DOC; do
  cmp -s "$userdata/$file" "$SOURCE_DIR/data/$file" || fail "shipped $file not copied"
done
[ -s "$work/stderr" ] && fail "the launcher spoke on a normal start: $(cat "$work/stderr")"
# A new package: a file of the user's own stays, an unchanged copy of the
# older shipped file is replaced by the new one.
printf 'own' > "$userdata/QTH.DTA"
cmake --install "$BUILD_DIR" --prefix "$work/prefix" > /dev/null
shipped="$work/prefix/share/palloke/data"
for file in QTH.DTA QRAC.DTA; do cp "$shipped/$file" "$work/$file.new" && printf 'X' >> "$work/$file.new"; done
cp "$work/QTH.DTA.new" "$shipped/QTH.DTA"
cp "$work/QRAC.DTA.new" "$shipped/QRAC.DTA"
cp "$userdata/CALLAND.DTA" "$work/calland.own" && printf 'mine' >> "$userdata/CALLAND.DTA"
printf 'X' >> "$shipped/CALLAND.DTA"
run
[ "$(cat "$userdata/QTH.DTA")" = own ] || fail "the user's QTH.DTA was overwritten"
cmp -s "$userdata/QRAC.DTA" "$work/QRAC.DTA.new" || fail "the unchanged old QRAC.DTA was not replaced by the new one"
cmp -s "$userdata/CALLAND.DTA" <(cat "$work/calland.own"; printf 'mine') || fail "a CALLAND.DTA the user changed was replaced"
ls "$userdata" | grep -q '\.new\.' && fail "a temporary copy was left: $(ls "$userdata")"

# A dangling link in the folder: the launcher starts and leaves it.
rm "$userdata/QTH.DTA" && ln -s "$work/gone/QTH.DTA" "$userdata/QTH.DTA"
run
[ -L "$userdata/QTH.DTA" ] && [ ! -e "$work/gone" ] || fail "the dangling QTH.DTA link was followed or removed"
grep -q 'QTH.DTA is a link to a missing file' "$work/stderr" || fail "the dangling link is not told: $(cat "$work/stderr")"
rm "$userdata/QTH.DTA"
# Reached through a link (a user's ~/bin/palloke): the prefix is the launcher's own.
ln -s "$work/prefix/bin/palloke" "$work/palloke-link"
run "$work/palloke-link"
# A relative XDG_DATA_HOME is ignored: the folder under HOME is used.
(cd "$work" && XDG_DATA_HOME=relative run)
[ -e "$work/relative" ] && fail "a relative XDG_DATA_HOME was used"
[ -e "$userdata/QTH.DTA" ] || fail "with a relative XDG_DATA_HOME the folder under HOME was not used"
# No HOME, and a data folder that cannot be made: the shipped data, read-only, said so.
for setting in "-u HOME" "XDG_DATA_HOME=$work/prefix/bin/palloke/below-a-file"; do
  (export PC_KEYS="$work/keys"; env $setting bash -c "$(declare -f run fail); work='$work'; run")
  grep -q "the shipped data in $shipped are used, read-only" "$work/stderr" ||
    fail "env $setting: the shipped data not named: $(cat "$work/stderr")"
done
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
