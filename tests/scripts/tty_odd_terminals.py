"""PALLOKE and LINKAARI in terminals out of the ordinary: one that cannot
place the cursor (TERM=dumb) is refused with code 2 and a line on stderr;
a device-attributes answer that comes late and split in two is no keys;
a second process reading the same terminal (so that a wake finds nothing
to read) does not count as the terminal gone."""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.environ["SOURCE_DIR"], "tests", "support"))
from pty_session import (LOCATOR_TARGET, START_KEYS, SUN_DATE, PtySession, fail,  # noqa: E402
                         shipped_data_copy, terminal_environment)

BUILD = os.environ["BUILD_DIR"]
folder = shipped_data_copy()


def environment(**settings):
    return terminal_environment(folder, **settings)


# TERM=dumb: refused at once in both programs.
for program in ("palloke", "linkaari"):
    session = PtySession([f"{BUILD}/{program}"], folder, environment(TERM="dumb"))
    status = session.wait(seconds=5)
    if status != 2 or b"cannot place the cursor" not in session.output:
        fail(f"{program} with TERM=dumb: exit {status}, {bytes(session.output)[-200:]!r}")

# The answer to the attributes request after the wait, in two pieces
# 0.1 s apart: no keys, the hint screen stays; the session then goes on
# as typed.
session = PtySession([f"{BUILD}/palloke"], folder, environment())
if not session.wait_for(b"\x1b[c", seconds=5):
    fail("the terminal was not asked for its attributes")
session.quiet(0.3)
before = len(session.output)
os.write(session.fd, b"\x1b[?62;")
session.pump(0.1)
os.write(session.fd, b"4c")
session.pump(0.5)
if b"Keskeyt" not in session.output or len(session.output) != before:
    fail("a late answer in two pieces was taken as keys: %r" % bytes(session.output[before:before + 200]))
session.keys("x")
if not session.wait_for(b"* PALLOKE *"):
    fail("no title screen after a key")
session.kill()
session.wait()

# Another process reads the same terminal: Ctrl-L after Ctrl-L, each read
# by one of the two; the program stays.
session = PtySession(["/bin/sh", "-c", 'cat </dev/tty >/dev/null & exec "$0" R', f"{BUILD}/palloke"], folder,
                     environment())
if not session.wait_for(b"PALLOKE"):
    fail("no title screen with a second reader")
for _ in range(200):
    os.write(session.fd, b"\x0c")
    session.pump(0.02)
    if session.status is not None:
        fail(f"a second reader of the terminal ended the program with {session.status}")
session.kill()
if session.wait() != 143:
    fail("SIGTERM with a second reader")
shutil.rmtree(folder)
print("ok: odd terminals")
