#!/usr/bin/env bash
# LINKAARI in the terminal with PC_PRINTER=lp (a fake lp), ended by Ctrl-C,
# SIGTERM or SIGHUP with a listing collected: the listing is sent, or kept
# in its file named on stderr, and the exit code is 128 + the signal. While
# lp is slow to answer the screen says that the listing is being printed,
# and Ctrl-C then breaks the job off and keeps the listing. Two different
# signals back to back at the menu (a log-out sends SIGTERM and SIGHUP):
# sent or kept, the exit code that of the signal noticed first (pending
# together, the kernel delivers the lower number first). Two quick Ctrl-C
# while lp hangs keep the listing and leave no lp behind; a signal while
# the end waits for lp says on stderr that a second one keeps it.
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
# Its pid goes to lp.pid.
cat > "$work/bin/lp" <<LP
#!/bin/sh
echo \$\$ > "$work/lp.pid"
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
  rm -f "$work"/job.* "$work"/lp_* "$work/lp.pid" "$work/err"
  run "PC_DISPLAY=tty PC_PRINTER=lp XDG_STATE_HOME=$work/state-$1 sh -c 'echo \$\$ > $work/pid; exec $BUILD_DIR/linkaari' 2> $work/err; echo EXIT=\$?"
  pane_first_point
}
ended() {  # ended CODE...: the program ended with one of the CODEs and gave the terminal back
  local code
  wait_for "EXIT="
  code=$(pane | grep -o "EXIT=[0-9]*" | tail -1)
  [[ " $* " == *" ${code#EXIT=} "* ]] || { pane; fail "ended with ${code#EXIT=}, not $*"; }
  pane | grep -q "Vain yksi leikkauspiste" && fail "the screen was left in the terminal after a signal"
  sane_terminal
}
# at_menu CASE: as start, then on to the menu.
at_menu() {
  start "$1"
  keys Space
  wait_for "Uusi leveys <l>  Uusi suunta <s>  Lopetus <x>  ?"
}
# sent_or_kept CASE: the job holds the listing, or stderr names a file that does.
sent_or_kept() {
  local file
  if compgen -G "$work/job.*" >/dev/null; then
    diff "$expected" "$work"/job.* || fail "$1: the listing sent"
    return 0
  fi
  file=$(grep -o "$work/state-$1/linkaari/tuloste-[0-9-]*\.txt" "$work/err" | head -1) ||
    fail "$1: neither sent nor a kept file on stderr: [$(cat "$work/err")]"
  diff "$expected" "$file" || fail "$1: the kept listing"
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

for pair in ${PAIRS:-TERM:HUP HUP:TERM INT:TERM TERM:INT}; do
  IFS=: read -r first second <<<"$pair"
  at_menu "$first-$second"
  pid=$(cat "$work/pid")
  kill "-$first" "$pid"; kill "-$second" "$pid"
  ended "$((128 + $(kill -l "$first")))" "$((128 + $(kill -l "$second")))"
  sent_or_kept "$first-$second"
done

# Two quick Ctrl-C while lp hangs (the listing being sent at X): kept,
# named, and lp killed.
at_menu ctrl-c-twice
touch "$work/lp_waits"
keys x
for _ in $(seq 100); do [ -e "$work/lp_waiting" ] && break; sleep 0.1; done
[ -e "$work/lp_waiting" ] || fail "lp was never started"
keys C-c C-c
ended 130
sent_or_kept ctrl-c-twice
grep -q "$work/state-ctrl-c-twice/linkaari/tuloste-" "$work/err" || fail "Ctrl-C twice: the listing was not kept"
sleep 0.5
! kill -0 "$(cat "$work/lp.pid")" 2>/dev/null || fail "lp was left running"

# SIGTERM at the menu while lp hangs: the terminal is back at once, stderr
# says the listing is still being sent; Ctrl-C then keeps it.
at_menu term-then-ctrl-c
touch "$work/lp_waits"
kill -TERM "$(cat "$work/pid")"
for _ in $(seq 100); do [ -e "$work/lp_waiting" ] && break; sleep 0.1; done
[ -e "$work/lp_waiting" ] || fail "lp was never started"
for _ in $(seq 50); do grep -q "Ctrl-C" "$work/err" && break; sleep 0.1; done
grep -q "linkaari: tulostetta lähetetään yhä; uusi Ctrl-C tallentaa sen tiedostoon" "$work/err" ||
  fail "nothing on stderr while lp hangs: [$(cat "$work/err")]"
keys C-c
ended 143
sent_or_kept term-then-ctrl-c
grep -q "tulostus keskeytettiin" "$work/err" || fail "the broken-off job: [$(cat "$work/err")]"
echo "ok: the listing is sent or kept on every way out"
