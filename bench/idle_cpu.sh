#!/usr/bin/env bash
# Benchmark: the CPU PALLOKE uses while it waits for a key in its SDL window
# (1280x960 on a private Xvfb), measured over 20 s from /proc/PID/stat.
# Fails when it reaches 2 % of one core.
# Usage: bench/idle_cpu.sh [BUILD_DIR]   (default: build/ beside this folder)
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=${IDLE_SECONDS:-20}
percent=$(idle_cpu_percent "$work" "$seconds")
echo "palloke idle at the title screen for $seconds s: $percent % of one core (limit 2 %)"
awk -v p="$percent" 'BEGIN { exit !(p < 2) }'
