#!/usr/bin/env bash
# Adds the checksums of today's data files (data/*.DTA, data/*.DOC) to
# data/SHIPPED.sha256, the list of every version of them ever shipped. The
# installed launcher replaces a per-user copy whose checksum is listed there
# (an unchanged copy of an older shipped file) with the new file, so lines
# are only ever added, never removed. Run it after changing a data file;
# the test script.data_manifest fails until then.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
manifest="$top/data/SHIPPED.sha256"
touch "$manifest"
for file in "$top"/data/*.DTA "$top"/data/*.DOC; do
  line="$(sha256sum < "$file" | cut -d' ' -f1)  $(basename "$file")"
  grep -qxF "$line" "$manifest" || echo "$line" >> "$manifest"
done
