#!/usr/bin/env bash
# The azimuthal map's projection against pyproj (python3-pyproj) for four
# centres and about thirty places on each adapter, and its inverse.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
python_with pyproj python3-pyproj
table="$BUILD_DIR/azimuthal_table"
[ -x "$table" ] || { echo "$table has not been built"; exit 1; }
exec "$python" "$SOURCE_DIR/tests/scripts/azimuthal_pyproj.py" "$table"
