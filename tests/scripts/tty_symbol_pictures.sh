#!/usr/bin/env bash
# PALLOKE's map as character art in tmux, at the sizes users have: the
# marks show in colours of their own (the paths of two targets differ in
# many cells that are neither land, sea nor frame, in 256 and in 8
# colours), the picture grows with the terminal, the three map screens
# (a target, the real-time display, the map cursor) show their path, X
# marks, sun and cursor, and at 80x24 a rotator turn's row-25 message
# is on the screen. The pictures stay in build/pictures/tty_symbol_pictures/
# (tests/support/pane_to_png.py draws them).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux python3
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
daemon=
trap 'tm kill-server 2>/dev/null || true; [ -n "$daemon" ] && kill "$daemon" 2>/dev/null; remove_tree "$work"' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
PICTURES="$BUILD_DIR/pictures/tty_symbol_pictures"
rm -rf "$PICTURES"
# settle: up to 5 s until the pane stays as it is for half a second.
settle() {
  local before now
  before=$(tm capture-pane -p -e -t main)
  for _ in $(seq 10); do
    sleep 0.5
    now=$(tm capture-pane -p -e -t main)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}
check() { python3 "$SOURCE_DIR/tests/scripts/tty_symbol_pictures.py" "$PICTURES" "$@"; }

start_keys=(x x x E K K P 2 0 L E x 2 Enter E)
sun_date=(E K 1 9 9 3 Enter 6 Enter 2 1 Enter)
# new_server: the last pane's tmux server gone (it takes a moment to end;
# a new one started meanwhile may be taken down with it), its socket too.
new_server() {
  tm kill-server 2>/dev/null || true
  for _ in $(seq 50); do tm list-sessions >/dev/null 2>&1 || break; sleep 0.1; done
  rm -f "$work/tmux.socket"
}
# show COLUMNS ROWS TERM: PALLOKE's title in a new pane of that size.
show() {
  new_server
  start_pane "$1" "$2" "$3"
  run "PC_TERM_GRAPHICS=symbols PC_CLOCK=2026-06-21T14:00:05 $BUILD_DIR/palloke R; echo EXIT=\$?"
  wait_for "* PALLOKE *"
}
# target NAME PREFIX RECORD WANT: the map of the prefix list's record.
target() {
  type_keys E C E $2 Enter
  wait_for "$3"
  type_keys K $(grep -o . <<<"$3") Enter
  wait_for "$4"
  settle
  keep_picture "$1"
}

for size in "80 30" "120 40" "200 60"; do
  set -- $size
  for term in xterm-256color xterm; do
    [ "$term" = xterm ] && [ "$1" != 120 ] && continue
    show "$1" "$2" "$term"
    type_keys "${start_keys[@]}" "${sun_date[@]}"
    target "ja1-$1x$2-$term" "J A 1" 385 "PM95UQ"
    type_keys a b c K "${sun_date[@]}" E C E V K Enter
    wait_for 283
    type_keys K 2 8 3 Enter
    wait_for "PG66DH"
    settle
    keep_picture "vk-$1x$2-$term"
    [ "$1" = 200 ] && continue
    check apart "ja1-$1x$2-$term" "vk-$1x$2-$term"
    check marks "ja1-$1x$2-$term" path target sun
    [ "$term" = xterm ] && continue
    # The map cursor: its X moves, the readout follows.
    type_keys a b c K "${sun_date[@]}" K
    wait_for "on halutussa kohteessa, paina F4"
    keys Right
    sleep 0.3
    settle
    keep_picture "cursor-$1x$2-$term"
    check marks "cursor-$1x$2-$term" cursor
    # The real-time display of FN31PR.
    show "$1" "$2" "$term"
    type_keys "${start_keys[@]}" K E M L K F N 3 1 P R
    wait_for "FN31PR"
    settle
    keep_picture "realtime-$1x$2-$term"
    check marks "realtime-$1x$2-$term" path target sun daynight
  done
done
check spans ja1-80x30-xterm-256color ja1-120x40-xterm-256color 1.25
check spans ja1-80x30-xterm-256color ja1-200x60-xterm-256color 1.8

# 80x24: a turn's row-25 message over the map (Hamlib's dummy rotator).
if command -v rotctld >/dev/null || [ "${CI:-}" = true ]; then
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  rotctld -m 1 -T 127.0.0.1 -t "$port" >/dev/null 2>&1 &
  daemon=$!
  new_server
  start_pane 80 24 xterm-256color
  run "PC_TERM_GRAPHICS=symbols PC_LPT1=rotctld:127.0.0.1:$port PC_CLOCK=2026-06-21T14:00:05 $BUILD_DIR/palloke R; echo EXIT=\$?"
  wait_for "* PALLOKE *"
  type_keys x x x E K K P 2 0 L E x 2 Enter K 1 Enter x
  wait_for "Automaattinen suunnan ohjaus on k"
  type_keys x x "${sun_date[@]}" E M L K K P 6 8 M X
  PANE_WAIT_TENTHS=300 wait_for "Antennin ohjaus: Suuntaohjaus valmis"
  keep_picture "turn-80x24"
  pane | grep -qF "locator: KP68MX" || { pane; fail "the result line is not on the 80x24 screen"; }
else
  echo "rotctld not installed: the 80x24 turn is skipped"
fi
echo "ok: the marks of the character art ($PICTURES)"
