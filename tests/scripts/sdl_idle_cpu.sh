#!/usr/bin/env bash
# PALLOKE waiting for a key in its window must not spin: a loose bound over
# 5 s (the benchmark bench/idle_cpu.sh holds the real one, 1 %).
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
source "$SOURCE_DIR/tests/support/palloke_runs.sh"
need Xvfb xdotool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
percent=$(idle_cpu_percent 5)
echo "CPU while waiting for a key: $percent % of one core"
awk -v p="$percent" 'BEGIN { exit !(p < 5) }' || fail "waiting for a key costs $percent % of a core (limit 5 %)"
