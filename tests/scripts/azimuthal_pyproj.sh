#!/usr/bin/env bash
# The azimuthal map's projection against pyproj (python3-pyproj) for four
# centres and about thirty places on each adapter, and its inverse.
set -euo pipefail
skip() {
  if [ "${CI:-}" = true ]; then echo "$1 (required under CI)"; exit 1; fi
  echo "$1: skipped"; exit 77
}
python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyproj' 2>/dev/null; then
    python="$candidate"; break
  fi
done
[ -n "$python" ] || skip "python3 with python3-pyproj is missing"
table="$BUILD_DIR/azimuthal_table"
[ -x "$table" ] || { echo "$table has not been built"; exit 1; }
exec "$python" "$SOURCE_DIR/tests/scripts/azimuthal_pyproj.py" "$table"
