#!/usr/bin/env bash
# debian/copyright names files that exist, and every shipped data file has
# a stanza of its own (its source and licence), not only the project's "*".
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
copyright="$SOURCE_DIR/debian/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "debian/copyright is not in the machine-readable format"
named=$(sed -n 's/^Files: //p' "$copyright" | tr ' ' '\n' | grep -v '^$')
while read -r path; do
  case "$path" in *'*'*) continue ;; esac
  [ -e "$SOURCE_DIR/$path" ] || fail "debian/copyright names $path, which is not there"
done <<< "$named"
for file in "$SOURCE_DIR"/data/*.DTA; do
  grep -qx "data/$(basename "$file")" <<< "$named" || fail "no stanza for data/$(basename "$file")"
done
# Each licence used in a stanza has its text.
for license in $(sed -n 's/^License: \([^ ]*\)$/\1/p' "$copyright" | sort -u); do
  awk -v l="$license" '$0 == "License: " l {getline; if ($0 ~ /^ /) found=1} END {exit !found}' "$copyright" ||
    fail "licence $license has no text"
done
echo "debian/copyright: files and licences present"
