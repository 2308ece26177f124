#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) in build-fuzz/ and runs
# each for SECONDS (default 300) on its seed corpus in fuzz/corpus/NAME, all
# at once. New inputs go to build-fuzz/fuzz/corpus/NAME (the seeds stay as
# they are); a crash or leak is saved as build-fuzz/fuzz/artifacts/NAME/.
# Reproduce one with: build-fuzz/fuzz/fuzz_NAME FILE
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
build="$top/build-fuzz"
cmake -S "$top" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALLOKE_FUZZ=ON -DPALLOKE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzzers
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for dir in "$top"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
# The program's own files are fed whole; larger inputs only slow the search.
# A rotor packet one byte over the datagram limit is still tried.
max_len() { case $1 in karpiste) echo 6408 ;; csv|key_script) echo 4096 ;; *_packet) echo 2049 ;; *) echo 2048 ;; esac; }
declare -A pids
for name in "${names[@]}"; do
  [ -x "$build/fuzz/fuzz_$name" ] || { echo "no fuzz target $name" >&2; exit 1; }
  mkdir -p "$build/fuzz/corpus/$name" "$build/fuzz/artifacts/$name"
  (cd "$build/fuzz" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "./fuzz_$name" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="artifacts/$name/" \
       "corpus/$name" "$top/fuzz/corpus/$name" > "log.$name" 2>&1) &
  pids[$name]=$!
done
failed=0
for name in "${names[@]}"; do
  if wait "${pids[$name]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz/log.$name" | tail -1)
    printf 'fuzz %-14s %10s inputs, no fault\n' "$name" "${runs:-?}"
  else
    failed=1
    echo "FAIL: fuzz $name found a fault; see $build/fuzz/log.$name and $build/fuzz/artifacts/$name/" >&2
    grep -E 'ERROR|runtime error|check failed|SUMMARY|Test unit written' "$build/fuzz/log.$name" | head -8 >&2
  fi
done
exit $failed
