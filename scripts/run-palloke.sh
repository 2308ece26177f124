#!/usr/bin/env bash
# Installs what is missing, builds, and starts PALLOKE with the shipped data
# (in a window when a display exists, else in the terminal).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
build=(cmake --build "$top/build" -j"$(nproc)" --target palloke linkaari dta)
if [ -x "$top/build/palloke" ] && [ -x "$top/build/dta" ]; then
  cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALLOKE_TESTS=OFF >/dev/null
  "${build[@]}" >/dev/null
else
  # The first build takes a while: its progress shows that something happens.
  echo "building palloke, linkaari and dta..."
  cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALLOKE_TESTS=OFF >/dev/null
  "${build[@]}"
fi
cd "$top/data"
exec "$top/build/palloke" "$@"
