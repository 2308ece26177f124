"""PALLOKE's map as terminal pixels, read back from the escape text it
writes into a pseudo-terminal: the kitty, iTerm2 and sixel pictures of a
VGA screen are 640x480 from the top-left cell, a cursor step sends a small
part, the end takes kitty's images off and gives the terminal back; the
picture kind is found from the terminal's answer, and a terminal that
never answers gets characters without holding up the start."""
import base64
import os
import re
import shutil
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.environ["SOURCE_DIR"], "tests", "support"))
from pty_session import (LOCATOR_TARGET, START_KEYS, SUN_DATE, PtySession, fail,  # noqa: E402
                         shipped_data_copy, terminal_environment)

BUILD = os.environ["BUILD_DIR"]
folder = shipped_data_copy()


def environment(**settings):
    return terminal_environment(folder, **settings)


def to_map(session):
    """The keys to the map of a locator target; the output up to there."""
    if not session.wait_for(b"PALLOKE"):
        fail("no title screen")
    session.keys(*START_KEYS, *SUN_DATE, *LOCATOR_TARGET)
    session.quiet(0.5)
    return bytes(session.output)


# Images as (row, column, escape text) from the cursor move before each.
def images(text, start):
    pattern = re.compile(rb"\x1b7\x1b\[(\d+);(\d+)H(" + start + rb".*?)\x1b8", re.S)
    return [(int(m.group(1)), int(m.group(2)), m.group(3)) for m in pattern.finditer(text)]


def kitty_fields(image):
    header = re.match(rb"\x1b_G([^;\x1b]*)", image).group(1).decode()
    return dict(pair.split("=") for pair in header.split(","))


def tiff_size(data):
    order = "<" if data[:2] == b"II" else ">"
    offset = struct.unpack(order + "I", data[4:8])[0]
    count = struct.unpack(order + "H", data[offset:offset + 2])[0]
    size = {}
    for i in range(count):
        tag, kind, _, value = struct.unpack(order + "HHII", data[offset + 2 + 12 * i:offset + 14 + 12 * i])
        if kind == 3:  # a short, left-aligned in the value field
            value = struct.unpack(order + "H", data[offset + 10 + 12 * i:offset + 12 + 12 * i])[0]
        size[tag] = value
    return size.get(256), size.get(257)


def end_normally(session):
    for key in "abcE":  # each waits for the screen before it
        session.keys(key)
        session.quiet(0.3)
    status = session.wait()
    if status != 0:
        fail(f"exit code {status} at the end: {bytes(session.output[-600:])!r}")


# Kitty: one image a tile, unnumbered (so without answers), together the
# whole 640x480 from the top-left cell; a step deletes a changed tile's old
# image by its place; the end deletes them all.
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment(PC_TERM_GRAPHICS="kitty"))
shown = to_map(session)
tiles = images(shown, rb"\x1b_Ga=T")
if not tiles:
    fail("no kitty images")
first_row, first_column, first = tiles[0]
fields = kitty_fields(first)
if (first_row, first_column) != (1, 1) or fields.get("f") != "32" or "i" in fields or "I" in fields:
    fail(f"kitty: first tile at {first_row};{first_column} with {fields}")
covered = {}
for row, column, image in tiles:
    f = kitty_fields(image)
    covered[(row, column)] = (int(f["s"]), int(f["v"]), int(f["c"]), int(f["r"]))
width = sum(s for (row, _), (s, _, _, _) in covered.items() if row == 1)
height = sum(v for (_, column), (_, v, _, _) in covered.items() if column == 1)
if (width, height) != (640, 480):
    fail(f"kitty: the tiles make {width}x{height}, not 640x480")
# Each chunk is base64 of its own.
chunks = re.findall(rb"\x1b_G[^;\x1b]*;([A-Za-z0-9+/=]*)\x1b\\", first)
s, v = int(fields["s"]), int(fields["v"])
if sum(len(base64.b64decode(chunk)) for chunk in chunks) != s * v * 4:
    fail("kitty: the first tile's data is not its size")
end_normally(session)
tail = bytes(session.output[len(shown):])
# The sun lines' step: each changed tile's old image deleted at its place,
# its new one drawn there.
replaced = re.findall(rb"\x1b_Ga=d,d=P,x=(\d+),y=(\d+),q=2\x1b\\\x1b7\x1b\[(\d+);(\d+)H\x1b_Ga=T", tail)
if not replaced or any((x, y) != (column, row) for x, y, row, column in replaced):
    fail(f"kitty: a step's tiles not replaced in place: {replaced[:3]}")
if b"\x1b_Ga=d,d=A" not in tail or b"\x1b[?1049l" not in tail:
    fail("kitty: the images were not deleted or the screen not given back at the end")

# iTerm2: the whole picture at the top-left cell, 80x30 cells, a 640x480 image.
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment(PC_TERM_GRAPHICS="iterm2"))
shown = to_map(session)
pictures = images(shown, rb"\x1b\]1337;File=")
if not pictures:
    fail("no iTerm2 images")
row, column, picture = pictures[0]
match = re.match(rb"\x1b\]1337;File=inline=1;width=(\d+);height=(\d+);[^:]*:([A-Za-z0-9+/=]+)\x07", picture)
if (row, column) != (1, 1) or not match or match.group(1, 2) != (b"80", b"30"):
    fail(f"iTerm2: first image at {row};{column}: {picture[:80]!r}")
if tiff_size(base64.b64decode(match.group(3))) != (640, 480):
    fail(f"iTerm2: the image is {tiff_size(base64.b64decode(match.group(3)))}, not 640x480")
end_normally(session)

# Sixel, found from the terminal's answer (a list with 4): the whole picture
# first, then a cursor step sends a small part of it.
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment(), answer_attributes=b"\x1b[?62;4;22c")
shown = to_map(session)
pictures = images(shown, rb"\x1bP")
if not pictures:
    fail("no sixel images after the terminal said it draws sixels")
row, column, picture = pictures[0]
if (row, column) != (1, 1) or b'"1;1;640;480' not in picture[:40]:
    fail(f"sixel: first image at {row};{column}: {picture[:40]!r}")
session.keys("a", "b", "c", "K", *SUN_DATE, "K")
session.quiet(0.5)
before = len(session.output)
session.keys("Right")
session.quiet(0.5)
step = len(session.output) - before
if not 0 < step < len(picture) / 10:
    fail(f"sixel: a cursor step sent {step} bytes, the whole picture is {len(picture)}")
session.keys("F4")
session.quiet(0.3)
end_normally(session)

# A terminal that never answers: characters, and the start is held up by
# the short wait only.
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment())
if not session.wait_for(b"PALLOKE", seconds=5):
    fail("no title screen from a terminal that does not answer")
waited = time.monotonic() - session.started
if not session.output.startswith(b"\x1b[c") or waited > 1.5:
    fail(f"the attributes were not asked first, or the start took {waited:.2f} s")
shown = to_map(session)
if b"\x1bP" in shown or b"\x1b_G" in shown or b"AURINKO Nousu" not in shown:
    fail("a silent terminal did not get the map in characters")
session.kill()
if session.wait() != 143:
    fail("SIGTERM at the map")

# An answer that comes after the wait is no keys: the session goes on.
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment(), answer_attributes=b"\x1b[?62;4;22c",
                     answer_delay=0.5)
session.wait_for(b"PALLOKE", seconds=5)
session.pump(0.6)
shown = to_map(session)
if b"\x1bP" in shown or b"FN20XR" not in shown:
    fail("a late answer to the attributes request changed the session")
session.kill()
session.wait()

# The setting wins over the answer; an unknown setting is refused.
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment(PC_TERM_GRAPHICS="symbols"),
                     answer_attributes=b"\x1b[?62;4;22c")
shown = to_map(session)
if shown.startswith(b"\x1b[c") or b"\x1bP" in shown:
    fail("PC_TERM_GRAPHICS=symbols still asked or drew sixels")
session.kill()
session.wait()
session = PtySession([f"{BUILD}/palloke", "R"], folder, environment(PC_TERM_GRAPHICS="braille"))
status = session.wait()
if status != 2 or b"PC_TERM_GRAPHICS: 'braille' is not" not in session.output:
    fail(f"an unknown PC_TERM_GRAPHICS: exit {status}, {bytes(session.output)!r}")
shutil.rmtree(folder)
print("ok: terminal pictures")
