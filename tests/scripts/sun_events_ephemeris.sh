#!/usr/bin/env bash
# The program's sunrise, solar noon and sunset against PyEphem
# (python3-ephem), for a dozen places over 1993-2040.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
python_with ephem python3-ephem
table="$BUILD_DIR/sun_event_table"
[ -x "$table" ] || { echo "$table has not been built"; exit 1; }
exec "$python" "$SOURCE_DIR/tests/scripts/sun_events_ephemeris.py" "$table"
