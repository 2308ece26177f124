#!/usr/bin/env bash
# PALLOKE's map in the terminal's pixels (kitty, iTerm2, sixel) and the
# choice of picture kind, read from a pseudo-terminal (tty_pictures.py).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3
exec python3 "$SOURCE_DIR/tests/scripts/tty_pictures.py"
