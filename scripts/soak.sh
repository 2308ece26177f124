#!/usr/bin/env bash
# Random-key soak: N whole runs (default 100) of build-asan/palloke and
# build-asan/linkaari on the headless backend with random key scripts,
# clock starts, adapters and rotator cards, some with a damaged data file,
# all cores at once. Each run must
# end by itself within SOAK_TIMEOUT seconds (default 60) with exit 0 (a
# normal end) or 3 (the keys ran out), and with no sanitizer report.
# SOAK_SEED picks the scripts (default: from the clock). A failing run's
# keys, settings and output are kept in build-asan/soak-failures/; run one
# again with: scripts/soak.sh --replay build-asan/soak-failures/N
# Usage: scripts/soak.sh [N] | scripts/soak.sh --replay FOLDER
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SOAK_BUILD_DIR:-$top/build-asan}
for program in palloke linkaari; do
  [ -x "$build/$program" ] || { echo "soak: $build/$program is missing (build with -DPALLOKE_SANITIZE=ON)" >&2; exit 1; }
done
export SOAK_TOP=$top SOAK_BUILD=$build SOAK_LIMIT=${SOAK_TIMEOUT:-60}

# run_one KEYS ENV OUT [FILES]: one run in a fresh copy of data/, with the
# damaged files of FILES over it; the verdict in OUT/verdict.
run_one() {
  local keys=$1 env=$2 out=$3 files=${4:-} work code=0 PROGRAM OPTION PC_CLOCK PC_ADAPTER PC_LPT1
  work=$(mktemp -d)
  mkdir -p "$out"
  # shellcheck disable=SC1090
  . "$env"
  cp "$SOAK_TOP"/data/*.DTA "$work/"
  if [ -n "$files" ] && [ -d "$files" ]; then cp "$files"/* "$work/"; fi
  cp "$keys" "$work/keys"
  (cd "$work" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR=. PC_CLOCK="$PC_CLOCK" PC_ADAPTER="$PC_ADAPTER" \
     PC_LPT1="$PC_LPT1" PC_PRINTER="file:$work/listing" PALLOKE_ROTATOR_TIMEOUT=10 XDG_STATE_HOME="$work/state" \
     timeout -k 5 "$SOAK_LIMIT" "$SOAK_BUILD/$PROGRAM" $OPTION > "$out/stdout" 2> "$out/stderr" < /dev/null) || code=$?
  local verdict=ok
  if [ "$code" = 124 ] || [ "$code" = 137 ]; then verdict="hang (no end within ${SOAK_LIMIT} s)"
  elif [ "$code" != 0 ] && [ "$code" != 3 ]; then verdict="exit code $code"
  elif grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$out/stderr"; then verdict="sanitizer report"
  fi
  [ -f "$work/final.txt" ] && cp "$work/final.txt" "$out/"
  rm -rf "$work"
  echo "$verdict" > "$out/verdict"
  echo "$code" > "$out/code"
}
export -f run_one

if [ "${1:-}" = --replay ]; then
  run_one "$2/keys" "$2/env" "$2/replay" "$2/files"
  cat "$2/replay/verdict"
  [ "$(cat "$2/replay/verdict")" = ok ]
  exit
fi

count=${1:-100}
seed=${SOAK_SEED:-$(date +%s)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$top/scripts/soak_keys.py" "$seed" "$count" "$scratch" "$top/data"
seq 1 "$count" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$0/{}.keys" "$0/{}.env" "$0/out/{}" "$0/{}.files"' "$scratch"
failures="$build/soak-failures"
failed=0
ended=0
for n in $(seq 1 "$count"); do
  [ "$(cat "$scratch/out/$n/code")" = 0 ] && ended=$((ended + 1))
  verdict=$(cat "$scratch/out/$n/verdict")
  [ "$verdict" = ok ] && continue
  failed=$((failed + 1))
  mkdir -p "$failures/$seed-$n"
  cp "$scratch/$n.keys" "$failures/$seed-$n/keys"
  cp "$scratch/$n.env" "$failures/$seed-$n/env"
  if [ -d "$scratch/$n.files" ]; then cp -r "$scratch/$n.files" "$failures/$seed-$n/files"; fi
  cp -r "$scratch/out/$n/." "$failures/$seed-$n/"
  echo "FAIL: soak run $n ($(grep PROGRAM "$scratch/$n.env")): $verdict; kept in $failures/$seed-$n" >&2
  grep -m3 -E 'ERROR|runtime error' "$scratch/out/$n/stderr" >&2 || true
done
echo "soak: $count runs (seed $seed), $ended ended by themselves, $failed failed"
[ "$failed" = 0 ]
