#!/usr/bin/env bash
# The pane-to-picture tool draws every character the programs write with
# its own glyph of the PC font, the codes below 0x20 and 0x7F too (the
# long-path mark, the arrows), not as the box of an unknown character.
# The block elements are left out: the tool draws them as their pieces.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3
python3 - "$SOURCE_DIR" <<'PY'
import os, re, sys
sys.path.insert(0, os.path.join(sys.argv[1], "tests", "support"))
import pane_to_png

font = pane_to_png.load_font()
text = open(os.path.join(sys.argv[1], "common", "cp437.cpp"), encoding="ascii").read()
body = text[text.index("kCp437[256] = {"):]
glyphs = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{4})", body)][:256]
wrong = []
for code in range(1, 256):
    if 0x2580 <= glyphs[code] <= 0x259F:
        continue
    mask = pane_to_png.glyph_mask(chr(glyphs[code]), font)
    drawn = [sum(0x80 >> x for x in range(8) if mask(x, y)) for y in range(16)]
    if drawn != font[code]:
        wrong.append("0x%02X (U+%04X)" % (code, glyphs[code]))
if wrong:
    print("FAIL: drawn with another glyph: " + ", ".join(wrong))
    sys.exit(1)
PY
echo "pane to png glyphs: passed"
