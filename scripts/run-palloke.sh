#!/usr/bin/env bash
# Installs what is missing, builds, and starts PALLOKE with the shipped data
# (in a window when a display exists, else in the terminal).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALLOKE_TESTS=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target palloke linkaari >/dev/null
cd "$top/data"
exec "$top/build/palloke" "$@"
