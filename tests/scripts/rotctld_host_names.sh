#!/usr/bin/env bash
# The rotator daemon named by a host name (localhost only: nothing here
# leaves the machine): the name is looked up once, also when the daemon
# drops the connection and is called again; a resolver that does not answer
# ends the look-up after a short time with a message, and the run goes on.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3
work=$(mktemp -d)
daemon=
trap '[ -n "$daemon" ] && kill "$daemon" 2>/dev/null; rm -rf "$work"' EXIT
row() { [ -f "$1" ] || { echo "no dump ${1##*/}"; return; }; sed -n "$2p" "$1" | sed 's/ *$//'; }
shim="$BUILD_DIR/libslow_resolver.so"
[ -f "$shim" ] || fail "missing $shim"
cp "$SOURCE_DIR"/data/*.DTA "$work/"
# A daemon on 127.0.0.1 whose antenna never moves; once it has taken the
# turn it answers slowly and drops the connection every 15 commands (over 2 s), so
# the rotctld client calls it again a few times during the turn.
python3 - "$work/port" <<'PY' &
import os, socket, sys, time
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(8)
open(sys.argv[1] + ".tmp", "w").write(str(listener.getsockname()[1]))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
turned = False
while True:
    conn, _ = listener.accept()
    f = conn.makefile("rwb", buffering=0)
    count = 0
    for line in f:
        words = line.decode(errors="replace").split()
        if words and words[0] == "\\dump_caps":  # a daemon's range, as rotctld gives it
            f.write(b"Caps dump for model:\t1\nMin Azimuth:\t\t0.00\nMax Azimuth:\t\t360.00\nRPRT 0\n")
            continue
        if words and words[0] == "p":
            if turned:
                time.sleep(0.15)
            f.write(b"0.000000\n0.000000\n")
        elif words and words[0] == "P":
            f.write(b"RPRT 0\n")
            turned = True
        count += 1
        if turned and count >= 15:
            break
    conn.close()
PY
daemon=$!
for _ in $(seq 100); do [ -f "$work/port" ] && break; sleep 0.05; done
port=$(cat "$work/port")
run() {  # run DELAY_MS KEYS: a headless run through the slow resolver; sets $code
  printf '%s' "xxxEKKP20LEx2{Enter}$2" > "$work/keys"
  rm -f "$work/names" "$work"/*.txt
  code=0
  (cd "$work" && LD_PRELOAD="$shim" SLOW_RESOLVER_LOG="$work/names" SLOW_RESOLVER_DELAY_MS="$1" \
     ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" PC_DISPLAY=headless PC_CLOCK=2026-06-21T14:00:05 \
     PALLOKE_ROTATOR_TIMEOUT=8 PC_LPT1="rotctld:localhost:$port" PC_KEYS=keys PC_DUMP_DIR="$work" timeout 60 "$BUILD_DIR/palloke" R > /dev/null) ||
    code=$?
}

# Looked up once, though the daemon is called again during the turn.
run 0 'K1{Enter}x{dump check}xEK1993{Enter}6{Enter}21{Enter}EMLKFN20XR{dump rise}a{dump noon}b{dump set}c{dump another}E'
[ "$code" = 0 ] || fail "localhost: exit code $code"
[ "$(row "$work/check.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "localhost: check"
[ "$(row "$work/rise.txt" 25)" = "             Time out -- Suuntaohjaus ei toimi !" ] || fail "localhost: row 25 '$(row "$work/rise.txt" 25)'"
[ "$(grep -c '^localhost$' "$work/names")" = 1 ] || fail "localhost looked up $(grep -c '^localhost$' "$work/names") times"

# A resolver that takes 30 s: the set-up names it within a few seconds.
started=$SECONDS
run 30000 'K1{Enter}x{dump check}x'
[ $((SECONDS - started)) -lt 10 ] || fail "the slow resolver was waited for ($((SECONDS - started)) s)"
[ "$(row "$work/check.txt" 22)" = "LPT1: rotctld localhost:$port ei löydy (nimipalvelu ei vastannut)" ] ||
  fail "slow resolver: row 22 '$(row "$work/check.txt" 22)'"
[ "$(row "$work/check.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "slow resolver: check"
echo "rotctld host names: looked up once, with a time limit"
