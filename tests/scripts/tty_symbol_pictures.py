"""Checks of captured panes of PALLOKE's character art (tty_symbol_pictures.sh).

  apart A B: at least 20 symbol cells that differ between A and B show, in
      each, a colour that is not the map's own (land, sea, frame, grid)
  marks A KIND...: A has symbol cells in each mark's colour
  spans A B RATIO: the map's symbol cells in B span at least RATIO times the
      rows and columns they span in A
"""
import os
import sys

sys.path.insert(0, os.path.join(os.environ["SOURCE_DIR"], "tests", "support"))
import pane_to_png  # noqa: E402

PC = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
# The map's own: black (ink flipped on land), blue sea, light green land,
# its dark green where only 8 backgrounds are, the light red frame.
MAP_OWN = {0, 1, 2, 10, 12}
MARKS = {"path": 15, "target": 13, "cursor": 13, "sun": 14, "daynight": 11}


def pc(rgb):
    def distance(a, b):
        return sum((((a >> s) & 255) - ((b >> s) & 255)) ** 2 for s in (16, 8, 0))
    return min(range(16), key=lambda i: distance(rgb, PC[i]))


def cells(name):
    text = open(os.path.join(folder, name + ".txt"), encoding="utf-8").read()
    return [[(ch, pc(fg), pc(bg)) for ch, fg, bg in row] for row in pane_to_png.cells_of(text)]


def symbol(ch):
    return ord(ch) >= 0x2580


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


folder, what, args = sys.argv[1], sys.argv[2], sys.argv[3:]
if what == "apart":
    a, b = cells(args[0]), cells(args[1])
    for first, second, name in ((a, b, args[0]), (b, a, args[1])):
        count = 0
        for r, row in enumerate(first):
            for c, cell in enumerate(row):
                other = second[r][c] if r < len(second) and c < len(second[r]) else None
                if cell != other and symbol(cell[0]) and (cell[1] not in MAP_OWN or cell[2] not in MAP_OWN):
                    count += 1
        print(f"{name}: {count} changed cells in a colour of their own")
        if count < 20:
            fail(f"{name}: only {count} cells that differ from the other target show a colour of their own")
elif what == "marks":
    screen = cells(args[0])
    for kind in args[1:]:
        count = sum(1 for row in screen for ch, fg, bg in row if symbol(ch) and fg == MARKS[kind])
        print(f"{args[0]}: {count} cells of {kind}")
        if count == 0:
            fail(f"{args[0]}: no {kind} to be seen")
elif what == "spans":
    def span(screen):
        rows = [r for r, row in enumerate(screen) if any(symbol(ch) for ch, _, _ in row)]
        columns = [c for row in screen for c, (ch, _, _) in enumerate(row) if symbol(ch)]
        return max(rows) - min(rows) + 1, max(columns) - min(columns) + 1
    (r1, c1), (r2, c2), ratio = span(cells(args[0])), span(cells(args[1])), float(args[2])
    print(f"{args[0]}: {c1}x{r1} cells, {args[1]}: {c2}x{r2}")
    if r2 < ratio * r1 or c2 < ratio * c1:
        fail(f"the map spans {c2}x{r2} cells against {c1}x{r1}, not {ratio} times")
else:
    fail("unknown check " + what)
