#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build,
# then the same tests built with AddressSanitizer and UBSan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test
jobs=$(nproc)
# The window, terminal and daemon tests time real events: one that fails
# once on a loaded machine is run once more; a test failing twice fails.
retry=(--repeat until-pass:2)
# The tests are switched on by name: scripts/run-palloke.sh builds the same
# folder without them, and the cache would keep that.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALLOKE_TESTS=ON >/dev/null
cmake --build "$top/build" -j"$jobs"
(cd "$top/build" && ctest --output-on-failure --no-tests=error -j"$jobs" "${retry[@]}")
if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPALLOKE_SANITIZE=ON -DPALLOKE_TESTS=ON >/dev/null
  cmake --build "$top/build-asan" -j"$jobs"
  (cd "$top/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure --no-tests=error -j"$jobs" -LE no_sanitizer "${retry[@]}")
fi
# The Debian package is built, installed into this system and purged again:
# only in CI or when a developer asks for it.
if [ "${CI:-}" = true ] || [ "${PALLOKE_PACKAGE_TEST:-0}" = 1 ]; then
  bash "$top/tests/package/deb_package.sh" "$top"
fi
# Short fuzz and random-key soak runs (CI sets these; see the README).
if [ -n "${FUZZ_SECONDS:-}" ]; then
  "$top/scripts/fuzz.sh" "$FUZZ_SECONDS"
fi
if [ -n "${SOAK_RUNS:-}" ] && [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  "$top/scripts/soak.sh" "$SOAK_RUNS"
fi
