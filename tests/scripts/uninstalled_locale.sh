#!/usr/bin/env bash
# A locale that is named but not installed on the machine (LANG=en_US.UTF-8
# over SSH to a machine without it): English texts, and the terminal's
# UTF-8 taken from the locale's name, so the map is drawn with its symbols,
# not in ASCII; German, which has no catalog, gives English too.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
trap 'tm kill-server 2>/dev/null || true; remove_tree "$work"' EXIT
unset PC_DISPLAY
cp "$SOURCE_DIR"/data/*.DTA "$work/"
for name in en_US.UTF-8 de_DE.UTF-8; do
  if locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
    echo "note: $name is installed here; the run checks the installed case"
  fi
  start_program_pane 80 25 \
    "cd '$work' && exec env -i PATH='$PATH' HOME='$work' LANG=$name TERM=screen PC_CLOCK=2026-06-21T14:00:05 '$BUILD_DIR/palloke' R"
  wait_for "Places on a map of the globe"
  type_keys x
  wait_for "PALLOKE.DOC describes this program"
  type_keys x x n y K P 2 0 L E x 2 Enter n n y 1 9 9 3 Enter 6 Enter 2 1 Enter n m l y F N 2 0 X R
  wait_for "Bearing to target 299.7 distance  6614 km  locator: FN20XR"
  # The map rows hold the terminal's UTF-8 symbols (ASCII art has none).
  symbols=$(pane | sed -n 5,16p | LC_ALL=C grep -c $'[\xc2-\xf4]' || true)
  [ "$symbols" -ge 6 ] || { pane; fail "$name: the map is not drawn in UTF-8 ($symbols rows with symbols)"; }
  echo "$name: English, map in UTF-8 on $symbols rows"
done
