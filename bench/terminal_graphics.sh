#!/usr/bin/env bash
# Benchmark: what PALLOKE's map costs in the terminal, in characters and in
# sixels, written into a pseudo-terminal (bench/terminal_graphics.py).
# Fails when a goal is missed. Not a test: run it by hand.
# Usage: bench/terminal_graphics.sh [BUILD_DIR]   (default: build/ beside this folder)
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
export SOURCE_DIR BUILD_DIR
exec python3 "$SOURCE_DIR/bench/terminal_graphics.py"
