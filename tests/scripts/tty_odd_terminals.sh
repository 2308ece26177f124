#!/usr/bin/env bash
# Terminals out of the ordinary, from a pseudo-terminal (tty_odd_terminals.py):
# TERM=dumb, a device-attributes answer that comes late and in pieces, a
# second process reading the same terminal.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3
exec python3 "$SOURCE_DIR/tests/scripts/tty_odd_terminals.py"
