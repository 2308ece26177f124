#!/usr/bin/env bash
# Data files that are there but cannot be read: a FIFO, a folder, a file or
# folder without read permission, PALLOKE_DATA naming a file. None makes
# the program wait; each gives the missing-file screen and the true reason
# on standard error.
set -euo pipefail
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*"; exit 1; }
row() { sed -n "$2p" "$1" | sed 's/ *$//'; }
# Permissions do not stop root: the unreadable cases run as nobody then.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# A settings folder that user can search (a missing file in it is none).
export XDG_CONFIG_HOME="$work/no-settings"

station() {  # station NAME DATA_FOLDER REASON [as-user]: PALLOKE to QTH.DTA
  local name=$1 data=$2 reason=$3 prefix=()
  [ "${4:-}" = as-user ] && prefix=("${as_user[@]}")
  local run="$work/run-$name"
  mkdir -p "$run"
  chmod 777 "$run"
  set +e
  (cd "$run" && PALLOKE_DATA="$data" PC_DISPLAY=headless PC_KEYS=xxxEE PC_DUMP_DIR=. \
     timeout 10 "${prefix[@]}" "$BUILD_DIR/palloke" R > /dev/null 2> err)
  local code=$?
  set -e
  [ "$code" = 0 ] || fail "$name: exit code $code"
  [ "$(row "$run/final.txt" 12)" = "         Tiedosto QTH.DTA puuttuu tai on virheellinen" ] ||
    fail "$name: no missing-file screen"
  grep -q "^palloke: $data/QTH.DTA: $reason\$" "$run/err" || fail "$name: stderr: $(cat "$run/err")"
}

mkdir -p "$work/fifo" "$work/folder/QTH.DTA" "$work/locked" "$work/closed"
mkfifo "$work/fifo/QTH.DTA"
station fifo "$work/fifo" "not a regular file"
station folder "$work/folder" "not a regular file"
cp "$SOURCE_DIR/data/QTH.DTA" "$work/locked/"
chmod 000 "$work/locked/QTH.DTA"
station locked "$work/locked" "Permission denied" as-user
cp "$SOURCE_DIR/data/QTH.DTA" "$work/closed/"
chmod 000 "$work/closed"
station closed "$work/closed" "Permission denied" as-user
chmod 755 "$work/closed"
station notfolder "$SOURCE_DIR/data/QTH.DTA" "Not a directory"
# A missing file is simply missing: no reason to add, only (the folder
# holding no data file at all) where the data was looked for.
mkdir -p "$work/empty"
set +e
(cd "$work/empty" && PALLOKE_DATA="$work/empty" PC_DISPLAY=headless PC_KEYS=xxxEE PC_DUMP_DIR=. \
   timeout 10 "$BUILD_DIR/palloke" R > /dev/null 2> err)
set -e
grep -v -e '^palloke: the data folder .* holds none of the data files\.$' -e '^  ' "$work/empty/err" &&
  fail "missing file: stderr $(cat "$work/empty/err")"
echo "odd data files: all refused without a wait"
