#!/usr/bin/env bash
# dta make replaces its target safely: a fresh file beside it, never a link
# planted there; a symlinked target keeps its link; the mode is kept; a
# read-only or odd target is refused; no temporary file is left behind, not
# even when the tool is ended by a signal in the middle of the write or by
# a file size limit. A link to nothing, or one another user planted in a
# sticky shared folder, is refused; root keeps the owner of a user's file.
set -euo pipefail
dta="$BUILD_DIR/dta"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The folder holds exactly the names given (dot files included).
only() {
  local dir=$1; shift
  [ "$(cd "$dir" && ls -A | sort | tr '\n' ' ')" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] ||
    fail "$dir holds: $(cd "$dir" && ls -A | tr '\n' ' ') (wanted: $*)"
}
printf 'name,lat,lon,unused\nKoti,60.5,25,\n' > "$work/qth.csv"
"$dta" make QTH "$work/qth.csv" "$work/reference.DTA"
new() { mkdir -p "$work/$1"; printf 'old' > "$work/$1/QTH.DTA"; }

# A link planted where the old tool put its temporary file is not followed.
new planted
printf 'victim' > "$work/victim"
ln -s "$work/victim" "$work/planted/QTH.DTA.tmp"
"$dta" make QTH "$work/qth.csv" "$work/planted/QTH.DTA"
[ "$(cat "$work/victim")" = victim ] || fail "wrote through the planted link"
cmp "$work/reference.DTA" "$work/planted/QTH.DTA"
only "$work/planted" QTH.DTA QTH.DTA.tmp

# A symlinked target: the link stays, the file it points to (through a
# relative link into another folder) gets the new contents and keeps its mode.
mkdir -p "$work/linked" "$work/real"
printf 'old' > "$work/real/QTH.DTA"
chmod 0640 "$work/real/QTH.DTA"
ln -s ../real/QTH.DTA "$work/linked/QTH.DTA"
"$dta" make QTH "$work/qth.csv" "$work/linked/QTH.DTA"
[ -L "$work/linked/QTH.DTA" ] || fail "the link was replaced by a file"
cmp "$work/reference.DTA" "$work/real/QTH.DTA"
[ "$(stat -c %a "$work/real/QTH.DTA")" = 640 ] || fail "mode $(stat -c %a "$work/real/QTH.DTA") after the write"
only "$work/real" QTH.DTA
only "$work/linked" QTH.DTA

# A new file gets the usual mode of a new file.
mkdir -p "$work/fresh"
(umask 022 && "$dta" make QTH "$work/qth.csv" "$work/fresh/QTH.DTA")
[ "$(stat -c %a "$work/fresh/QTH.DTA")" = 644 ] || fail "new file mode $(stat -c %a "$work/fresh/QTH.DTA")"

# Refused targets: read-only (also for root), a folder, a FIFO, a folder
# that does not exist. Each is named with the reason; nothing is left.
new readonly
chmod 0444 "$work/readonly/QTH.DTA"
mkdir -p "$work/folder/QTH.DTA" "$work/fifo"
mkfifo "$work/fifo/QTH.DTA"
for case in "readonly:is read-only" "folder:is not a regular file" "fifo:is not a regular file" \
            "missing:No such file or directory"; do
  dir=${case%%:*}
  reason=${case#*:}
  if timeout 10 "$dta" make QTH "$work/qth.csv" "$work/$dir/QTH.DTA" 2> "$work/err"; then
    fail "$dir: the write was not refused"
  fi
  grep -q "$reason" "$work/err" || fail "$dir: $(cat "$work/err")"
  [ -e "$work/$dir" ] && only "$work/$dir" QTH.DTA
done
[ "$(cat "$work/readonly/QTH.DTA")" = old ] || fail "a read-only target was changed"

# Ended by a signal while the new contents are being flushed to the disk:
# the old file stays and the temporary file is gone.
shim="$BUILD_DIR/libstall_fsync.so"
[ -f "$shim" ] || fail "missing $shim"
for signal in INT TERM HUP; do
  new "signal$signal"
  rm -f "$work/mark"
  LD_PRELOAD="$shim" STALL_FSYNC_MARK="$work/mark" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    "$dta" make QTH "$work/qth.csv" "$work/signal$signal/QTH.DTA" &
  pid=$!
  for _ in $(seq 100); do [ -e "$work/mark" ] && break; sleep 0.1; done
  [ -e "$work/mark" ] || fail "dta never reached fsync"
  # The temporary file exists now, beside the target.
  [ "$(ls -A "$work/signal$signal" | wc -l)" = 2 ] || fail "no temporary file beside the target"
  kill -s "$signal" "$pid"
  code=0
  wait "$pid" || code=$?
  [ "$code" -gt 128 ] || fail "SIG$signal: exit code $code"
  [ "$(cat "$work/signal$signal/QTH.DTA")" = old ] || fail "SIG$signal: target changed"
  only "$work/signal$signal" QTH.DTA
done
# A file size limit met in the middle of the write (SIGXFSZ): the
# temporary file goes too.
mkdir "$work/limit"
"$dta" show "$SOURCE_DIR/data/QRAC.DTA" > "$work/qrac.csv"
code=0
(ulimit -f 1; exec "$dta" make QRAC "$work/qrac.csv" "$work/limit/QRAC.DTA") 2>/dev/null || code=$?
[ "$code" != 0 ] || fail "a write past the size limit succeeded"
[ -z "$(ls -A "$work/limit")" ] || fail "left after the size limit: $(ls -A "$work/limit")"

# A link to nothing is refused: the write would create a file where it points.
mkdir "$work/dangling"
ln -s "$work/nothing" "$work/dangling/QTH.DTA"
if "$dta" make QTH "$work/qth.csv" "$work/dangling/QTH.DTA" 2>"$work/err"; then fail "wrote through a link to nothing"; fi
grep -q "is a link to nothing" "$work/err" || fail "link to nothing: $(cat "$work/err")"
[ ! -e "$work/nothing" ] || fail "a file was made where a dangling link points"

# Root and other users' files. Only root can plant another user's link.
if [ "$(id -u)" = 0 ]; then
  other=$(id -u nobody)
  # A shared sticky folder (as /tmp): another user's link there is not
  # followed; the folder owner's is.
  mkdir -m 1777 "$work/shared"
  printf 'victim' > "$work/victim"
  ln -s "$work/victim" "$work/shared/QTH.DTA"
  chown -h "$other" "$work/shared/QTH.DTA"
  if "$dta" make QTH "$work/qth.csv" "$work/shared/QTH.DTA" 2>"$work/err"; then fail "followed another user's link"; fi
  grep -q "is a link of another user in a shared folder" "$work/err" || fail "planted link: $(cat "$work/err")"
  [ "$(cat "$work/victim")" = victim ] || fail "wrote through another user's link"
  chown "$other" "$work/shared"
  "$dta" make QTH "$work/qth.csv" "$work/shared/QTH.DTA" || fail "the folder owner's link was refused"
  cmp "$work/reference.DTA" "$work/victim" || fail "the folder owner's link: not written through"
  # A user's file replaced by root stays the user's.
  new owned
  chown "$other:$(id -g nobody)" "$work/owned/QTH.DTA"
  "$dta" make QTH "$work/qth.csv" "$work/owned/QTH.DTA"
  [ "$(stat -c %u:%g "$work/owned/QTH.DTA")" = "$other:$(id -g nobody)" ] ||
    fail "owner $(stat -c %u:%g "$work/owned/QTH.DTA") after root's write"
else
  echo "not root: another user's links and files are not tried"
fi
echo "dta make: safe replacement"
