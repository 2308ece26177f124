# Helpers for the terminal scripts (sourced after test_tools.sh): a private
# tmux server on "$work/tmux.socket" with one pane running an interactive
# shell or the program itself, the pane's text, and the check that the
# terminal is sane again.

tm() { tmux -S "$work/tmux.socket" "$@"; }
# new_session CONFIG ARGS...: tmux new-session ARGS with that config file; a
# server still ending from a kill-server just before takes the first try
# with it ("server exited unexpectedly"), so a failed try is made once more.
new_session() {
  local config=$1
  shift
  tm -f "$config" new-session "$@" 2>/dev/null || { sleep 0.5; tm -f "$config" new-session "$@"; }
}

# start_pane COLUMNS ROWS TERM [NAME=VALUE...]: the shell in a pane of that
# size; NAME=VALUE (LANG=C, PATH=...) in its environment instead of ours.
start_pane() {
  local more=""
  [ $# -le 3 ] || more=$(printf '%q ' "${@:4}")
  unset PC_DISPLAY TMUX
  new_session /dev/null -d -s main -x "$1" -y "$2" \
    "env -i PATH=\"$PATH\" ASAN_OPTIONS=\"${ASAN_OPTIONS:-}\" HOME=\"$work\" TERM=$3 LANG=C.UTF-8 PS1='READY\$ ' ${more}bash --norc --noprofile -i"
  tm set-option -t main window-size manual
}
# start_program_pane COLUMNS ROWS COMMAND: COMMAND (a shell line) alone in a
# pane of a new server; the pane stays when it ends, so that its last
# screen can be read.
start_program_pane() {
  tm kill-server 2>/dev/null || true
  unset TMUX
  echo "set -g remain-on-exit on" >"$work/tmux.conf"
  new_session "$work/tmux.conf" -d -s main -x "$1" -y "$2" "$3"
}
# pane_dead: the program of the pane has ended.
pane_dead() { [ "$(tm display-message -p -t main '#{pane_dead}')" = 1 ]; }

pane() { tm capture-pane -p -t main "$@"; }
row() { pane | sed -n "$1p"; }
# wait_for TEXT: up to 10 s (PANE_WAIT_TENTHS tenths of a second) until
# the pane shows TEXT.
wait_for() {
  for _ in $(seq "${PANE_WAIT_TENTHS:-100}"); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  pane
  fail "the pane never showed: $1"
}
keys() { tm send-keys -t main "$@"; }
# type_keys KEY...: one key at a time, as a user types.
type_keys() {
  local key
  for key in "$@"; do keys "$key"; sleep 0.05; done
}
# run COMMAND: types COMMAND in the shell of the pane.
run() { keys "clear; cd $work; $1" Enter; }
expect_row() {  # expect_row N TEXT: row N of the pane is exactly TEXT (trailing blanks cut)
  local got
  got=$(row "$1" | sed 's/ *$//')
  [ "$got" = "$2" ] || { pane; fail "row $1 is [$got], wanted [$2]"; }
}
# sane_terminal: the program has ended, the shell's prompt is back and the
# terminal is in its normal modes again.
sane_terminal() {
  keys "stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e echo -e -icanon -e -echo | tr '\\n' ' '; echo MODES" Enter
  wait_for "MODES"
  pane | grep -q "^icanon echo MODES\$\|^echo icanon MODES\$" || { pane; fail "terminal modes not restored"; }
  pane | grep -qF "Tämän ohjelman" && fail "the program's screen is still shown"
  return 0
}
# pane_first_point: LINKAARI's dialog typed in the pane, from its start
# screen (printing on) to the diagram of its first point (the listing of
# first_point_listing).
pane_first_point() {
  wait_for "* LINKAARI * 09.09.92 QQ9QQ"
  keys x
  wait_for "Tulostus myös kirjoittimella k/e ?"
  keys k
  wait_for "Asemapaikan leveys ?"
  keys "60 25" Enter
  wait_for "Kartan pituusasteviivojen väli asteissa ?"
  keys 10 Enter 45 Enter
  wait_for "Leveysaste ?"
  keys 40 Enter
  wait_for "kartan pituusasteviivojen väli mm ?"
  keys 50 Enter
  wait_for "Vain yksi leikkauspiste"
}
# keep_picture NAME: the pane as it is, with its colours, kept as
# $PICTURES/NAME.txt (capture-pane -e -N) and NAME.png (its cells drawn by
# tests/support/pane_to_png.py), so that the character art can be looked at
# after the test, failed or not. PICTURES defaults to
# $BUILD_DIR/pictures/SCRIPT.
keep_picture() {
  local folder=${PICTURES:-$BUILD_DIR/pictures/$(basename "$0" .sh)}
  mkdir -p "$folder"
  tm capture-pane -p -e -N -t main >"$folder/$1.txt"
  python3 "$SOURCE_DIR/tests/support/pane_to_png.py" "$folder/$1.txt" "$folder/$1.png"
}
