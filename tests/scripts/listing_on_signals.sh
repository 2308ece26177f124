#!/usr/bin/env bash
# LINKAARI in the terminal with PC_PRINTER=lp (a fake lp), ended by Ctrl-C,
# SIGTERM or SIGHUP with a listing collected: the listing is sent, or kept
# in its file named on stderr, and the exit code is 128 + the signal. While
# lp is slow to answer the screen says that the listing is being printed,
# and Ctrl-C then breaks the job off and keeps the listing.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need tmux
work=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8
source "$SOURCE_DIR/tests/support/tmux_pane.sh"
PANE_WAIT_TENTHS=150
trap 'tm kill-server 2>/dev/null || true; touch "$work/lp_release"; sleep 0.3; rm -rf "$work"' EXIT
mkdir -p "$work/bin"
# The fake lp: takes the job into job.N, or fails when lp_fails exists, or
# waits (at most 30 s) for lp_release when lp_waits exists.
cat > "$work/bin/lp" <<LP
#!/bin/sh
if [ -e "$work/lp_waits" ]; then
  touch "$work/lp_waiting"
  for i in \$(seq 300); do [ -e "$work/lp_release" ] && break; sleep 0.1; done
fi
cat > "$work/job.\$\$"
if [ -e "$work/lp_fails" ]; then echo "lp: the fake printer refuses" >&2; exit 1; fi
exit 0
LP
chmod +x "$work/bin/lp"
start_pane 80 25 screen PATH="$work/bin:$PATH"
expected="$work/expected"
first_point_listing "$expected"

# start CASE: LINKAARI to its first point; the listing collected so far
# is the expected one.
start() {
  rm -f "$work"/job.* "$work"/lp_* "$work/err"
  run "PC_DISPLAY=tty PC_PRINTER=lp XDG_STATE_HOME=$work/state-$1 sh -c 'echo \$\$ > $work/pid; exec $BUILD_DIR/linkaari' 2> $work/err; echo EXIT=\$?"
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
ended() {  # ended CODE: the program ended with CODE and gave the terminal back
  wait_for "EXIT=$1"
  pane | grep -q "Vain yksi leikkauspiste" && fail "the screen was left in the terminal after a signal"
  return 0
}
kept() {  # kept CASE: the listing is in a kept file that stderr names
  local file
  file=$(grep -o "$work/state-$1/linkaari/tuloste-[0-9-]*\.txt" "$work/err" | head -1) ||
    fail "$1: no kept file on stderr: $(cat "$work/err")"
  diff "$expected" "$file" || fail "$1: the kept listing"
}

start ctrl-c
keys C-c
ended 130
diff "$expected" "$work"/job.* || fail "Ctrl-C: the listing was not sent"

start sigterm
touch "$work/lp_fails"
kill -TERM "$(cat "$work/pid")"
ended 143
kept sigterm
grep -q "lp: the fake printer refuses" "$work/err" || fail "SIGTERM: lp's reason: $(cat "$work/err")"

start sighup
kill -HUP "$(cat "$work/pid")"
ended 129
diff "$expected" "$work"/job.* || fail "SIGHUP: the listing was not sent"

# An lp that does not answer: the screen says the listing is being printed;
# Ctrl-C then breaks the job off, the program ends and the listing is kept.
start slow
touch "$work/lp_waits"
keys Space
wait_for "Uusi leveys <l>  Uusi suunta <s>  Lopetus <x>  ?"
keys x
for _ in $(seq 100); do [ -e "$work/lp_waiting" ] && break; sleep 0.1; done
[ -e "$work/lp_waiting" ] || fail "lp was never started"
wait_for "Tulostetta lähetetään kirjoittimelle, odota..."
keys C-c
ended 130
kept slow
grep -q "Tulostus ei onnistu: tulostus keskeytettiin" "$work/err" || fail "slow lp: $(cat "$work/err")"
touch "$work/lp_release"
echo "ok: the listing is sent or kept on every way out"
