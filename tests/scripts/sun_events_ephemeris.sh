#!/usr/bin/env bash
# The program's sunrise, solar noon and sunset against PyEphem
# (python3-ephem), for a dozen places over 1993-2040.
set -euo pipefail
skip() {
  if [ "${CI:-}" = true ]; then echo "$1 (required under CI)"; exit 1; fi
  echo "$1: skipped"; exit 77
}
# Debian's python3 carries python3-ephem; another python3 first on PATH may not.
python=""
for candidate in /usr/bin/python3 python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import ephem' 2>/dev/null; then
    python="$candidate"; break
  fi
done
[ -n "$python" ] || skip "python3 with python3-ephem is missing"
table="$BUILD_DIR/sun_event_table"
[ -x "$table" ] || { echo "$table has not been built"; exit 1; }
exec "$python" "$SOURCE_DIR/tests/scripts/sun_events_ephemeris.py" "$table"
