"""The cost of PALLOKE's map in the terminal, for character art and sixels:
bytes of the first whole map, of a cursor step and of a second of the
real-time sun display, CPU per picture and while idle, and the ratios
against the goals (a step under 2 % of a map in characters, under 10 % in
sixels; idle under 1 % of a core). Run by bench/terminal_graphics.sh."""
import os
import shutil
import sys
import tempfile
import time

source = os.environ["SOURCE_DIR"]
sys.path.insert(0, os.path.join(source, "tests", "support"))
from pty_session import LOCATOR_TARGET, START_KEYS, SUN_DATE, PtySession  # noqa: E402

build = os.environ["BUILD_DIR"]
steps = int(os.environ.get("STEPS", "10"))
seconds = float(os.environ.get("SECONDS_MEASURED", "5"))
folder = tempfile.mkdtemp()
for name in os.listdir(os.path.join(source, "data")):
    if name.endswith(".DTA"):
        shutil.copy(os.path.join(source, "data", name), folder)


def start(mode, columns=80, rows=31):
    env = {"PATH": os.environ["PATH"], "HOME": folder, "LANG": "C.UTF-8", "TERM": "xterm-256color",
           "PC_DISPLAY": "tty", "PC_CLOCK": "2026-06-21T14:00:05", "PC_TERM_GRAPHICS": mode}
    session = PtySession([f"{build}/palloke", "R"], folder, env, columns=columns, rows=rows)
    session.wait_for(b"PALLOKE")
    session.quiet(0.3)
    return session


def measured(session, action):
    """Bytes written and CPU seconds used for `action` and what follows."""
    size, cpu = len(session.output), session.cpu_seconds()
    action()
    session.quiet(0.3)
    return len(session.output) - size, session.cpu_seconds() - cpu


def held_arrow(mode, columns, rows):
    """CPU share of a core while an arrow key is held (30 steps a second,
    right and back) on the map cursor."""
    session = start(mode, columns, rows)
    session.keys(*START_KEYS, *SUN_DATE, "K")
    session.quiet(0.5)
    cpu, began, size = session.cpu_seconds(), time.monotonic(), len(session.output)
    for i in range(int(30 * seconds)):
        session.keys("Right" if i % 2 == 0 else "Left", pause=0)
        session.pump(max(0.0, began + (i + 1) / 30 - time.monotonic()))
    elapsed = time.monotonic() - began
    share = 100 * (session.cpu_seconds() - cpu) / elapsed
    written = (len(session.output) - size) / (30 * seconds)
    session.kill()
    session.wait()
    return share, written


failed = False
# A held arrow key: at most 5 % of a core at 80x31, 10 % at 200x60.
for mode in ("symbols", "sixel"):
    for columns, rows, goal in ((80, 31, 5), (200, 60, 10)):
        share, written = held_arrow(mode, columns, rows)
        print(f"{mode} {columns}x{rows}: a held arrow key {share:.1f} % of a core (goal <= {goal} %), "
              f"{written:.0f} bytes a step")
        failed |= share > goal
for mode, goal in (("symbols", 0.02), ("sixel", 0.10)):
    session = start(mode)
    session.keys(*START_KEYS, *SUN_DATE, *LOCATOR_TARGET[:-1])
    session.quiet(0.3)
    map_bytes, map_cpu = measured(session, lambda: session.keys(LOCATOR_TARGET[-1]))
    # Idle at the map: waiting for a key.
    cpu, began = session.cpu_seconds(), time.monotonic()
    size = len(session.output)
    session.pump(seconds)
    idle = 100 * (session.cpu_seconds() - cpu) / (time.monotonic() - began)
    idle_bytes = len(session.output) - size
    # The cursor: steps right and back.
    for key in "abc":
        session.keys(key)
        session.quiet(0.3)
    session.keys("K", *SUN_DATE, "K")
    session.quiet(0.5)
    step_bytes = step_cpu = 0
    for i in range(steps):
        b, c = measured(session, lambda: session.keys("Right" if i % 2 == 0 else "Left"))
        step_bytes += b
        step_cpu += c
    step_bytes /= steps
    step_cpu /= steps
    session.kill()
    session.wait()
    # The real-time display: its clock changes once a second.
    session = start(mode)
    session.keys(*START_KEYS, "K", *LOCATOR_TARGET)
    session.quiet(0.5, limit=3)
    size, cpu, began = len(session.output), session.cpu_seconds(), time.monotonic()
    session.pump(seconds)
    elapsed = time.monotonic() - began
    second_bytes = (len(session.output) - size) / elapsed
    realtime = 100 * (session.cpu_seconds() - cpu) / elapsed
    session.kill()
    session.wait()
    ratio = step_bytes / map_bytes
    print(f"{mode}: first map {map_bytes} bytes ({1000 * map_cpu:.0f} ms CPU); cursor step {step_bytes:.0f} bytes "
          f"({1000 * step_cpu:.1f} ms CPU) = {100 * ratio:.2f} % of the map (goal < {100 * goal:.0f} %); "
          f"real-time display {second_bytes:.0f} bytes/s, {realtime:.2f} % of a core; "
          f"idle at the map {idle:.2f} % of a core, {idle_bytes} bytes (goal < 1 %, 0 bytes)")
    failed |= ratio >= goal or idle >= 1 or idle_bytes > 0
shutil.rmtree(folder)
sys.exit(1 if failed else 0)
