#!/usr/bin/env bash
# The shipped world map is what its converter makes from the pinned
# Natural Earth packages.
set -euo pipefail
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  [ "${CI:-}" = true ] && { echo "node and npm are needed"; exit 1; }
  echo "node/npm missing: skipped"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$SOURCE_DIR/tools/map/make_karpiste.sh" "$work/KARPISTE.DTA"
cmp "$work/KARPISTE.DTA" "$SOURCE_DIR/data/KARPISTE.DTA"
size=$(stat -c %s "$SOURCE_DIR/data/KARPISTE.DTA")
[ "$size" = $((800 * 8)) ] || { echo "FAIL: $size bytes, not 799 runs and the end record"; exit 1; }
echo "KARPISTE.DTA: reproduced byte for byte"
