#!/usr/bin/env bash
# The catalogs: po/palloke.pot made from today's sources (a stale one
# fails), po/en.po complete (nothing untranslated or fuzzy, nothing the
# sources no longer have), every English text fits its room on the screen,
# and no Finnish text of the programs is left outside the catalog.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need xgettext msgfmt msgmerge python3
po="$SOURCE_DIR/po"

bash "$po/update-pot.sh" --check || fail "po/palloke.pot is stale"

for translation in "$po"/*.po; do
  statistics=$(msgfmt --check --statistics -o /dev/null "$translation" 2>&1) ||
    fail "$translation: msgfmt refuses it: $statistics"
  case $statistics in
    *untranslated*|*fuzzy*) fail "$translation: $statistics" ;;
  esac
  python3 "$po/po_check.py" complete "$translation" "$po/palloke.pot" || fail "$translation is not complete"
  python3 "$po/po_check.py" fits "$translation" || fail "$translation has texts that do not fit"
done
# A context is found by xgettext only when it is written out.
if grep -rnE 'TrContext\(\s*[^" ]' "$SOURCE_DIR"/palloke "$SOURCE_DIR"/linkaari "$SOURCE_DIR"/platform \
     --include='*.cpp' --include='*.h' | grep -v '^[^:]*:[0-9]*:\s*//'; then
  fail "TrContext with a context that is not a literal: its letters never reach the catalog"
fi
# No Finnish text of the programs bypasses the catalog.
mapfile -t sources < <(cd "$SOURCE_DIR" && find palloke linkaari platform -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
(cd "$SOURCE_DIR" && python3 "$po/po_check.py" unwrapped "$po/en.po" "${sources[@]}") ||
  fail "Finnish texts outside Tr(): wrap them (po/README.md)"
echo "translations: all passed"
