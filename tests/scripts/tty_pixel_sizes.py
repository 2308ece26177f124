"""PALLOKE's sixel map in terminals of odd sizes, read from a pseudo-terminal:
from 1x1 to 200x2 cells, cells lower than a sixel band, and cells that the
terminal reports as 65535 pixels. Each run gets to the map, stays within a
bounded memory (the picture is held to the largest image a terminal takes),
and ends on SIGTERM with the terminal given back; every sixel image it
writes is whole (introduced, its bands ended)."""
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.environ["SOURCE_DIR"], "tests", "support"))
from pty_session import LOCATOR_TARGET, START_KEYS, SUN_DATE, PtySession  # noqa: E402

BUILD = os.environ["BUILD_DIR"]
# Far less than the gigabytes a picture of 65535-pixel cells would take.
MEMORY_LIMIT_KB = 600 * 1024
folder = tempfile.mkdtemp()
for name in os.listdir(os.path.join(os.environ["SOURCE_DIR"], "data")):
    if name.endswith(".DTA"):
        shutil.copy(os.path.join(os.environ["SOURCE_DIR"], "data", name), folder)

# (columns, rows, pixels across, pixels down)
CASES = [
    (1, 1, 8, 16), (2, 1, 16, 16), (1, 2, 8, 32), (200, 2, 1600, 32),
    (200, 2, 1600, 4),      # cells 2 pixels high: the whole terminal is under a band
    (200, 1, 1600, 5),
    (80, 24, 640, 24),      # 1-pixel cells
    (80, 24, 65535, 65535), (1, 1, 65535, 65535), (200, 2, 65535, 65535), (2, 200, 65535, 65535),
]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


for columns, rows, across, down in CASES:
    name = f"{columns}x{rows} cells, {across}x{down} pixels"
    env = {"PATH": os.environ["PATH"], "HOME": folder, "LANG": "C.UTF-8", "TERM": "xterm-256color",
           "PC_DISPLAY": "tty", "PC_CLOCK": "2026-06-21T14:00:05", "PC_TERM_GRAPHICS": "sixel"}
    if "ASAN_OPTIONS" in os.environ:
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
    session = PtySession([f"{BUILD}/palloke", "R"], folder, env, columns=columns, rows=rows, pixels=(across, down))
    time.sleep(0.5)
    session.keys(*START_KEYS, *SUN_DATE, *LOCATOR_TARGET)
    session.quiet(1.0, limit=20)
    if session.status is not None:
        fail(f"{name}: ended with {session.status} at the map: {bytes(session.output[-300:])!r}")
    memory = peak_memory_kb(session.pid)
    if memory > MEMORY_LIMIT_KB:
        fail(f"{name}: {memory} kB at the peak")
    output = bytes(session.output)
    images = re.findall(rb"\x1bP[0-9;]*q(.*?)\x1b\\", output, re.S)
    for image in images:
        if b'"' not in image[:40]:
            fail(f"{name}: a sixel image without its raster attributes: {image[:40]!r}")
    if output.count(b"\x1bP") != output.count(b"\x1b\\"):
        fail(f"{name}: a sixel image not ended")
    session.kill()
    status = session.wait()
    if status != 143:
        fail(f"{name}: exit code {status} on SIGTERM")
    print(f"ok: {name}: {len(images)} images, {memory} kB at the peak")
shutil.rmtree(folder)
print("ok: sixel in odd terminal sizes")
