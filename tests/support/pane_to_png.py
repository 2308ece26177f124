#!/usr/bin/env python3
"""A captured terminal pane as a PNG, so that character art can be looked at
without a font that has the sextant symbols.

Usage: pane_to_png.py PANE.txt OUT.png
PANE.txt is what `tmux capture-pane -e -p -N` prints (text with SGR
colour escapes). tmux leaves out the blanks at a row's end that were
cleared rather than written (a terminal's clear to end of line): a short
row is filled out to the widest in its last background colour, the one
such a clear uses. Each cell is drawn 8x16: the block elements (U+2580-U+259F) and
the sextants (U+1FB00-U+1FB3B) as their filled pieces, other characters
with the program's own 8x16 CP437 font (the glyphs of the programs' own
table, common/cp437.cpp, the long-path mark among them), a character
outside both as a box outline. Colours: the 16 ANSI
numbers in the PC palette, 256 and direct colours as xterm shows them."""
import os
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_SOURCE = os.path.join(HERE, "..", "..", "platform", "font_data.cpp")
GLYPH_SOURCE = os.path.join(HERE, "..", "..", "common", "cp437.cpp")

# ANSI colour number order (black red green yellow blue magenta cyan white,
# then bright) in the PC palette the programs draw with.
ANSI = [0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
        0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF]


def xterm256(index):
    if index < 16:
        return ANSI[index]
    if index >= 232:
        grey = 8 + 10 * (index - 232)
        return grey << 16 | grey << 8 | grey
    levels = (0, 95, 135, 175, 215, 255)
    cube = index - 16
    return levels[cube // 36] << 16 | levels[cube // 6 % 6] << 8 | levels[cube % 6]


def load_font():
    text = open(FONT_SOURCE, encoding="ascii").read()
    start = text.index("kFont8x16[256 * 16] = {")
    body = re.sub(r"//[^\n]*", "", text[start:text.index("};", start)].split("{", 1)[1])
    values = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{2})", body)]
    assert len(values) == 256 * 16
    return [values[i * 16:(i + 1) * 16] for i in range(256)]


def load_pc_codes():
    """The PC code of each character the programs write, from their own
    table: Python's cp437 codec takes 0x01-0x1F and 0x7F as control codes,
    where the PC shows the long-path mark, arrows and the like."""
    text = open(GLYPH_SOURCE, encoding="ascii").read()
    start = text.index("kCp437[256] = {")
    body = text[start:text.index("};", start)].split("{", 1)[1]
    glyphs = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{4})", body)]
    assert len(glyphs) == 256
    codes = {}
    for pc in range(1, 256):
        codes.setdefault(chr(glyphs[pc]), pc)
    return codes


PC_CODES = load_pc_codes()


def sextant_bits(code):
    """Pieces 2 wide x 3 high, bit 0 top left ... bit 5 bottom right."""
    n = code - 0x1FB00 + 1
    if n >= 21:
        n += 1  # the left half is U+258C
    if n >= 42:
        n += 1  # the right half is U+2590
    return n


def block_mask(code):
    """The filled pixels of a block element as a function of (x, y) in 8x16."""
    eighths = {0x2581: 1, 0x2582: 2, 0x2583: 3, 0x2584: 4, 0x2585: 5, 0x2586: 6, 0x2587: 7, 0x2588: 8}
    if code == 0x2580:
        return lambda x, y: y < 8
    if code in eighths:
        return lambda x, y, n=eighths[code]: y >= 16 - 2 * n
    lefts = {0x2589: 7, 0x258A: 6, 0x258B: 5, 0x258C: 4, 0x258D: 3, 0x258E: 2, 0x258F: 1}
    if code in lefts:
        return lambda x, y, n=lefts[code]: x < n
    if code == 0x2590:
        return lambda x, y: x >= 4
    if code in (0x2591, 0x2592, 0x2593):
        share = {0x2591: 1, 0x2592: 2, 0x2593: 3}[code]
        return lambda x, y: (x + 2 * y) % 4 < share
    if code == 0x2594:
        return lambda x, y: y < 2
    if code == 0x2595:
        return lambda x, y: x >= 7
    quadrants = {0x2596: 4, 0x2597: 8, 0x2598: 1, 0x2599: 1 | 4 | 8, 0x259A: 1 | 8, 0x259B: 1 | 2 | 4,
                 0x259C: 1 | 2 | 8, 0x259D: 2, 0x259E: 2 | 4, 0x259F: 2 | 4 | 8}
    if code in quadrants:
        bits = quadrants[code]
        return lambda x, y: bool(bits & (1 << ((x >= 4) + 2 * (y >= 8))))
    return None


def glyph_mask(character, font):
    code = ord(character)
    if 0x1FB00 <= code <= 0x1FB3B:
        bits = sextant_bits(code)
        return lambda x, y: bool(bits & (1 << ((x >= 4) + 2 * min(2, y * 3 // 16))))
    if 0x2580 <= code <= 0x259F:
        return block_mask(code)
    pc = PC_CODES.get(character)
    if pc is None:
        return lambda x, y: x in (0, 7) or y in (1, 14)
    rows = font[pc]
    return lambda x, y: bool(rows[y] & (0x80 >> x))


def parse_sgr(params, state):
    numbers = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(numbers):
        n = numbers[i]
        if n == 0:
            state.update(fg=None, bg=None, bold=False, reverse=False)
        elif n == 1:
            state["bold"] = True
        elif n == 22:
            state["bold"] = False
        elif n == 7:
            state["reverse"] = True
        elif n == 27:
            state["reverse"] = False
        elif 30 <= n <= 37:
            state["fg"] = ("ansi", n - 30)
        elif 90 <= n <= 97:
            state["fg"] = ("ansi", n - 90 + 8)
        elif 40 <= n <= 47:
            state["bg"] = ("ansi", n - 40)
        elif 100 <= n <= 107:
            state["bg"] = ("ansi", n - 100 + 8)
        elif n == 39:
            state["fg"] = None
        elif n == 49:
            state["bg"] = None
        elif n in (38, 48) and i + 1 < len(numbers):
            key = "fg" if n == 38 else "bg"
            if numbers[i + 1] == 5 and i + 2 < len(numbers):
                state[key] = ("rgb", xterm256(numbers[i + 2]))
                i += 2
            elif numbers[i + 1] == 2 and i + 4 < len(numbers):
                r, g, b = numbers[i + 2:i + 5]
                state[key] = ("rgb", r << 16 | g << 8 | b)
                i += 4
        i += 1


def colour(chosen, default, bold):
    if chosen is None:
        return default
    kind, value = chosen
    if kind == "ansi":
        return ANSI[value + 8 if bold and value < 8 else value]
    return value


def cells_of(text):
    """Rows of (character, foreground, background) from the escape text."""
    rows = []
    state = dict(fg=None, bg=None, bold=False, reverse=False)
    for line in text.split("\n"):
        row = []
        for token in re.findall(r"\x1b\[([0-9;]*)m|\x1b[^\[]|(.)", line):
            sgr, character = token
            if character == "":
                if sgr is not None:
                    parse_sgr(sgr, state)
                continue
            fg = colour(state["fg"], ANSI[7], state["bold"])
            bg = colour(state["bg"], ANSI[0], False)
            if state["reverse"]:
                fg, bg = bg, fg
            row.append((character, fg, bg))
        rows.append((row, colour(state["bg"], ANSI[0], False)))
    while rows and not rows[-1][0]:
        rows.pop()
    width = max((len(row) for row, _ in rows), default=0)
    return [row + [(" ", end, end)] * (width - len(row)) for row, end in rows]


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def render(text, path):
    font = load_font()
    rows = cells_of(text)
    columns = max((len(r) for r in rows), default=1) or 1
    width, height = columns * 8, max(1, len(rows)) * 16
    pixels = bytearray(width * height * 3)
    masks = {}
    for r, row in enumerate(rows):
        for c, (character, fg, bg) in enumerate(row):
            if character not in masks:
                masks[character] = glyph_mask(character, font)
            mask = masks[character]
            for y in range(16):
                at = ((r * 16 + y) * width + c * 8) * 3
                for x in range(8):
                    rgb = fg if mask(x, y) else bg
                    pixels[at + 3 * x:at + 3 * x + 3] = bytes((rgb >> 16, rgb >> 8 & 255, rgb & 255))
    write_png(path, width, height, pixels)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: pane_to_png.py PANE.txt OUT.png")
    render(open(sys.argv[1], encoding="utf-8", errors="replace").read(), sys.argv[2])
