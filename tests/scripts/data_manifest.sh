#!/usr/bin/env bash
# Every shipped data file's checksum is in data/SHIPPED.sha256, the list the
# installed launcher uses to tell an unchanged older copy (replaced) from a
# file the user changed (kept); the list only grows.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
manifest="$SOURCE_DIR/data/SHIPPED.sha256"
for file in "$SOURCE_DIR"/data/*.DTA "$SOURCE_DIR"/data/*.DOC; do
  line="$(sha256sum < "$file" | cut -d' ' -f1)  $(basename "$file")"
  grep -qxF "$line" "$manifest" || fail "$(basename "$file") changed: run scripts/update-data-manifest.sh"
done
grep -vqE '^[0-9a-f]{64}  [A-Z]+\.(DTA|DOC)$' "$manifest" && fail "a line of $manifest is not 'SHA256  NAME'"
echo "data manifest: every shipped file listed"
