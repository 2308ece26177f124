"""A program in a pseudo-terminal of a chosen size, driven by keys, with
everything it writes kept: for the terminal picture tests and the bench."""
import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

# Keys as an xterm sends them in keypad mode (TERM=xterm-256color).
KEYS = {"Enter": "\r", "Right": "\x1bOC", "Left": "\x1bOD", "Up": "\x1bOA", "Down": "\x1bOB",
        "F2": "\x1bOQ", "F3": "\x1bOR", "F4": "\x1bOS", "F10": "\x1b[21~", "C-l": "\x0c"}


def shipped_data_copy():
    """A fresh folder holding the shipped data files, for one test's runs."""
    folder = tempfile.mkdtemp()
    data = os.path.join(os.environ["SOURCE_DIR"], "data")
    for name in os.listdir(data):
        if name.endswith(".DTA"):
            shutil.copy(os.path.join(data, name), folder)
    return folder


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def terminal_environment(folder, **settings):
    """The programs' environment in the terminal, the clock fixed; `settings` over it."""
    env = {"PATH": os.environ["PATH"], "HOME": folder, "LANG": "C.UTF-8", "TERM": "xterm-256color",
           "PC_DISPLAY": "tty", "PC_CLOCK": "2026-06-21T14:00:05"}
    if "ASAN_OPTIONS" in os.environ:
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
    env.update(settings)
    return env


class PtySession:
    """Starts `argv` in `folder` with `env` in a COLUMNSxROWS terminal whose
    cells are CELL_W x CELL_H pixels. With `answer_attributes`, the terminal
    answers a device attributes request (CSI c) with it, `answer_delay`
    seconds later."""

    def __init__(self, argv, folder, env, columns=80, rows=31, cell=(8, 16), answer_attributes=None,
                 answer_delay=0.0, pixels=None):
        self.output = bytearray()
        self.answer = answer_attributes
        self.answer_delay = answer_delay
        self.answer_at = None
        self.started = time.monotonic()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.execve(argv[0], argv, env)
        # `pixels`: the terminal's size in pixels as it reports it, when not
        # its cells' (at most 65535 each way).
        width, height = pixels or (columns * cell[0], rows * cell[1])
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, width, height))
        self.status = None

    def pump(self, seconds):
        """Reads what comes for `seconds`."""
        end = time.monotonic() + seconds
        while True:
            now = time.monotonic()
            if self.answer_at is not None and now >= self.answer_at:
                os.write(self.fd, self.answer)
                self.answer = self.answer_at = None
            left = end - now
            if left <= 0 or self.status is not None:
                return
            if self.answer_at is not None:
                left = min(left, max(0.0, self.answer_at - now))
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                continue
            try:
                data = os.read(self.fd, 1 << 16)
            except OSError:
                data = b""
            if not data:
                self.wait()
                return
            before = len(self.output)
            self.output.extend(data)
            if self.answer and self.answer_at is None and b"\x1b[c" in self.output[max(0, before - 2):]:
                self.answer_at = time.monotonic() + self.answer_delay

    def wait_for(self, text, seconds=10):
        """Reads until `text` (bytes) has come; False after `seconds`."""
        end = time.monotonic() + seconds
        while text not in self.output and time.monotonic() < end and self.status is None:
            self.pump(0.05)
        return text in self.output

    def quiet(self, seconds=0.3, limit=10):
        """Reads until nothing has come for `seconds`."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            size = len(self.output)
            self.pump(seconds)
            if len(self.output) == size:
                return

    def keys(self, *names, pause=0.05):
        for name in names:
            os.write(self.fd, KEYS.get(name, name).encode("latin-1"))
            self.pump(pause)

    def wait(self, seconds=10):
        """Waits for the end; the exit code (128 + signal for a signal)."""
        if self.status is None:
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                ready, _, _ = select.select([self.fd], [], [], 0.02)
                try:
                    if ready:
                        self.output.extend(os.read(self.fd, 1 << 16))
                except OSError:
                    pass
                pid, status = os.waitpid(self.pid, os.WNOHANG)
                if pid:
                    self.status = os.waitstatus_to_exitcode(status)
                    if self.status < 0:
                        self.status = 128 - self.status
                    break
        return self.status

    def kill(self, signal_number=signal.SIGTERM):
        os.kill(self.pid, signal_number)

    def cpu_seconds(self):
        """User + system CPU the program has used so far."""
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# PALLOKE from its start screens (option R) to the map of a locator target,
# with a fixed clock and no rotator: the keys of the whole-program sessions.
START_KEYS = list("xxxEKKP20LEx2") + ["Enter", "E"]
SUN_DATE = list("EK1993") + ["Enter", "6", "Enter", "21", "Enter"]
LOCATOR_TARGET = list("EMLKFN20XR")
