#!/usr/bin/env bash
# Benchmark: CPU time of a scripted headless PALLOKE session: start, map,
# ten targets with sunrise, noon and sunset, end. Fails at 0.5 s or more.
# Usage: bench/headless_session_cpu.sh [BUILD_DIR]
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(cd "${1:-$SOURCE_DIR/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"
target='EK2026{Enter}6{Enter}21{Enter}EMLK'
keys='xxxEKKP20LEx2{Enter}E'
locators=(FN20XR DM04VB PM96EJ QF56OD GG66RS JO65HQ KO85TR BL11BH RE78IR IO91WM)
for i in "${!locators[@]}"; do
  keys+="$target${locators[$i]}abc"
  if [ "$i" -lt 9 ]; then keys+=K; else keys+=E; fi
done
printf '%s' "$keys" > "$work/keys"
cd "$work"
/usr/bin/time -f '%U %S' -o "$work/time" env PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR=. \
  PC_CLOCK=2026-06-21T12:00:00 "$BUILD_DIR/palloke" R > /dev/null
grep -q 'K A T S E L L A A N' final.txt || { echo "FAIL: the session did not end normally"; exit 1; }
read -r user sys < "$work/time"
total=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
echo "headless session with 10 targets: $total s of CPU (limit 0.5 s)"
awk -v t="$total" 'BEGIN { exit !(t < 0.5) }'
