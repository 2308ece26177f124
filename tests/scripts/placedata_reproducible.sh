#!/usr/bin/env bash
# The shipped place files are what their converters make from the pinned
# Debian and npm inputs.
set -euo pipefail
for tool in node npm python3; do
  if ! command -v "$tool" >/dev/null; then
    [ "${CI:-}" = true ] && { echo "$tool is needed"; exit 1; }
    echo "$tool missing: skipped"; exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$SOURCE_DIR/tools/placedata/make_data.sh" "$BUILD_DIR" "$work" > "$work/log"
for file in QRAC CALLAND QRAX QRAU QTH; do
  cmp "$work/$file.DTA" "$SOURCE_DIR/data/$file.DTA"
done
echo "place files: reproduced byte for byte"
