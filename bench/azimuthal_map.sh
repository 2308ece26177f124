#!/usr/bin/env bash
# Benchmark: the azimuthal map's first drawing in PALLOKE's SDL window (a
# private Xvfb, 1280x960) on VGA, EGA and CGA, and the world map from a map
# file at the format's extremes. Fails at 100 ms or more for the first
# drawing. Usage: bench/azimuthal_map.sh [BUILD_DIR]
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb
work=$(mktemp -d)
trap 'kill "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work" 1280x1024x24
cmake --build "$BUILD_DIR" --target azimuthal_map_bench > /dev/null
PC_DISPLAY=sdl "$BUILD_DIR/azimuthal_map_bench" "$SOURCE_DIR/data"
