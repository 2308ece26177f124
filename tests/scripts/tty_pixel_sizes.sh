#!/usr/bin/env bash
# PALLOKE's sixel map in terminals of odd sizes (tty_pixel_sizes.py).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3
exec python3 "$SOURCE_DIR/tests/scripts/tty_pixel_sizes.py"
