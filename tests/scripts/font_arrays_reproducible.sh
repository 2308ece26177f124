#!/usr/bin/env bash
# The committed glyph arrays are what the generator makes from Debian's
# console-data fonts.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
if [ ! -f /usr/share/consolefonts/default8x16.psf.gz ]; then
  [ "${CI:-}" = true ] && fail "console-data is missing (scripts/install-deps.sh test installs it)"
  echo "skipped: console-data is missing"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$SOURCE_DIR/tools/make_font_arrays.py" "$work/font_data.cpp"
cmp "$work/font_data.cpp" "$SOURCE_DIR/platform/font_data.cpp" || fail "platform/font_data.cpp differs from the generated arrays"
echo "font arrays: reproduced byte for byte"
