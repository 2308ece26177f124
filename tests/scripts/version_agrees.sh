#!/usr/bin/env bash
# One version: project() in CMakeLists.txt names it; debian/changelog, the
# manual pages, the AppStream metadata and --version of the three programs
# say the same. --help prints a usage and ends with 0, before the programs'
# own reading of their first argument; LINKAARI's names the keys of its
# language.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
version=$(sed -n 's/^project([^)]* VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")
[ -n "$version" ] || fail "no VERSION in project() of CMakeLists.txt"
changelog=$(sed -n '1s/^palloke (\([^)]*\)).*/\1/p' "$SOURCE_DIR/debian/changelog")
[ "$changelog" = "$version" ] || fail "debian/changelog says $changelog, CMakeLists.txt $version"
for page in "$SOURCE_DIR"/man/*.1; do
  grep -qE "^\.TH [A-Z]+ 1 \"[^\"]*\" \"[a-z]+ $version\"" "$page" || fail "$(basename "$page"): .TH does not name $version"
done
for metainfo in "$BUILD_DIR"/packaging/*.metainfo.xml; do
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$(basename "$metainfo"): release is not $version"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for program in palloke linkaari dta; do
  # No display and no key script: a program that started its screen would fail here.
  out=$(cd "$work" && env -u DISPLAY PC_DISPLAY=headless "$BUILD_DIR/$program" --version) ||
    fail "$program --version ended with $?"
  [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
  (cd "$work" && env -u DISPLAY PC_DISPLAY=headless "$BUILD_DIR/$program" --help > "$work/help") ||
    fail "$program --help ended with $?"
  grep -q "^usage: $program" "$work/help" || fail "$program --help: $(head -2 "$work/help")"
done
grep -q 'PALLOKE_DATA' "$work/help" && fail "dta --help should not be palloke's"
(cd "$work" && "$BUILD_DIR/palloke" --help) | grep -q 'PALLOKE_DATA' || fail "palloke --help lists no settings"
# The keys the usage names are those of the screens' language.
for setting in "LANG=C K/E S" "LANGUAGE=en Y/N B"; do
  read -r locale yesNo bearing <<< "$setting"
  (cd "$work" && env -i PATH="$PATH" "$locale" "$BUILD_DIR/linkaari" --help) > "$work/keys"
  grep -q "^Keys: $yesNo yes/no to printing;" "$work/keys" && grep -q " $bearing a new bearing," "$work/keys" ||
    fail "linkaari --help under $locale: $(grep -A1 '^Keys' "$work/keys")"
done
# palloke's too, and both say the language and how to have the other one;
# a language without a catalog (German) is English.
for setting in "LANG=C K/E P LANGUAGE=en" "LANG=de_DE.UTF-8 Y/N L LANGUAGE=fi" "LANGUAGE=en Y/N L LANGUAGE=fi"; do
  read -r locale yesNo longPath other <<< "$setting"
  for program in palloke linkaari; do
    (cd "$work" && env -i PATH="$PATH" "$locale" "$BUILD_DIR/$program" --help) > "$work/keys"
    grep -q "^Language: .* $other gives " "$work/keys" || fail "$program --help under $locale: $(grep -A1 '^Language' "$work/keys")"
  done
  (cd "$work" && env -i PATH="$PATH" "$locale" "$BUILD_DIR/palloke" --help) > "$work/keys"
  grep -q "^Keys: $yesNo yes/no;" "$work/keys" && grep -q "with steering, $longPath at" "$work/keys" ||
    fail "palloke --help under $locale: $(grep -A4 '^Keys' "$work/keys")"
done
rm "$work/keys"
[ -z "$(ls "$work" | grep -v '^help$')" ] || fail "--help or --version left files: $(ls "$work")"
echo "version $version everywhere"
