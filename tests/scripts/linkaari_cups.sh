#!/usr/bin/env bash
# The listing through a real CUPS: a private cupsd on its own socket with a
# raw queue whose backend (our own, below) captures the job's bytes. A run
# with printing gets its listing there as one job in UTF-8; a queue that
# does not exist keeps the listing in a file that the screen names.
set -euo pipefail
fail() { echo "FAIL: $*"; exit 1; }
for tool in cupsd lpadmin lp; do
  if ! command -v "$tool" > /dev/null && [ ! -x "/usr/sbin/$tool" ]; then
    [ "${CI:-}" = true ] && fail "$tool missing (scripts/install-deps.sh test installs cups)"
    echo "skipped: $tool missing"; exit 77
  fi
done
PATH="$PATH:/usr/sbin"
work=$(mktemp -d /tmp/lkcups.XXXXXX)   # short: a socket path has a length limit
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
mkdir -p "$work"/{root,spool,tmp,state,cache,log,bin/backend,run}
for folder in filter daemon cgi-bin notifier monitor driver; do
  [ -e "/usr/lib/cups/$folder" ] && ln -s "/usr/lib/cups/$folder" "$work/bin/$folder"
done
cat > "$work/bin/backend/capture" <<'BACKEND'
#!/bin/sh
# Appends the job's bytes, unchanged, to the file named by capture:PATH.
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ $# -ge 6 ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
BACKEND
chmod 700 "$work/bin/backend/capture"
cat > "$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$work/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
TempDir $work/tmp
StateDir $work/state
CacheDir $work/cache
ServerBin $work/bin
DataDir /usr/share/cups
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
CONF
cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" > "$work/log/cupsd.out" 2>&1 &
pid=$!
export CUPS_SERVER="$work/cups.sock"
for _ in $(seq 100); do [ -S "$work/cups.sock" ] && lpstat -r > /dev/null 2>&1 && break; sleep 0.1; done
lpstat -r > /dev/null 2>&1 || { cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null; fail "cupsd did not start"; }
lpadmin -p capture_q -E -v "capture:$work/job.out" 2> "$work/lpadmin.err" || { cat "$work/lpadmin.err"; fail "lpadmin"; }

# The capture passes every byte value through unchanged.
printf "$(printf '\\%03o' $(seq 0 255))" > "$work/bytes"
lp -d capture_q -o raw -t bytes "$work/bytes" > /dev/null
for _ in $(seq 200); do [ -s "$work/job.out" ] && [ "$(stat -c %s "$work/job.out")" -ge 256 ] && break; sleep 0.1; done
cmp "$work/bytes" "$work/job.out" || fail "the capture queue changed the bytes"
rm -f "$work/job.out"

keys=' k60 25{Enter}10{Enter}20{Enter}65{Enter}50{Enter}  x'
printf '%s' "$keys" > "$work/keys"
(cd "$work" && XDG_STATE_HOME="$work/kept" PC_PRINTER=lp:capture_q PC_DISPLAY=headless PC_KEYS=keys \
   PC_DUMP_DIR="$work/run" "$BUILD_DIR/linkaari") || fail "run with printing: exit code $?"
printf '%s\n' "Suuntaviivojen koordinaatit" "---------------------------" "" \
  "Asemapaikan lev= 60.00000 pit=  25.00000" "" "Suunta= 20.0  Lev=  65.0" \
  "Leikk. pit=  29.4     3.2 mm  ---> Pit=  30.0" "Leikk. pit= 165.7    21.7 mm  ---> Pit= 170.0" > "$work/expected"
for _ in $(seq 200); do [ -s "$work/job.out" ] && break; sleep 0.1; done
cmp "$work/expected" "$work/job.out" || { diff "$work/expected" "$work/job.out" || true; fail "job bytes"; }
# (The listing waits in a file of its own until it is sent; that file goes.)
[ -z "$(find "$work/kept" -type f 2>/dev/null)" ] || fail "a listing was kept though CUPS took it"
jobs=$(lpstat -W completed -o capture_q | grep -c 'capture_q-' || true)
[ "$jobs" = 2 ] || fail "expected the byte job and one listing job, CUPS has $jobs"

# A queue that does not exist: the message on the screen, the listing kept.
printf '%s' "$keys{dump message} " > "$work/keys"
(cd "$work" && XDG_STATE_HOME="$work/kept" PC_PRINTER=lp:no_such_queue PC_DISPLAY=headless PC_KEYS=keys \
   PC_DUMP_DIR="$work/run" "$BUILD_DIR/linkaari") || fail "run with a missing queue: exit code $?"
sed -n 18p "$work/run/message.txt" | grep -q '^Tulostus ei onnistu: lp: ' || { head -25 "$work/run/message.txt"; fail "no failure message"; }
[ "$(sed -n 19p "$work/run/message.txt" | sed 's/ *$//')" = "Tuloste on tallessa tiedostossa" ] || fail "message line 2"
kept=$(sed -n 20p "$work/run/message.txt" | sed 's/ *$//')
case "$kept" in "$work/kept/linkaari/tuloste-"*.txt) ;; *) fail "kept file named as '$kept'";; esac
cmp "$work/expected" "$kept" || fail "the kept listing differs"
echo "linkaari cups: the job arrived byte for byte; a missing queue kept the listing in $kept"
