#!/usr/bin/env bash
# The PC_ settings are checked alike: a value the program does not take
# ends it at once with code 2 and a line naming the setting, before any
# screen is opened; an empty value means the default.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

refused() {  # refused VARIABLE VALUE: PALLOKE ends with 2 and names VARIABLE
  set +e
  (cd "$work" && env PC_DISPLAY=headless PC_KEYS=x "$1=$2" timeout 10 "$BUILD_DIR/palloke" R > /dev/null 2> "$work/err")
  local code=$?
  set -e
  [ "$code" = 2 ] || fail "$1='$2': exit code $code"
  local shown  # control characters are quoted as '?'
  shown=$(printf '%s' "$2" | tr '\001-\037\177' '?')
  grep -qF "palloke: $1: '$shown' " "$work/err" || fail "$1='$2': $(cat "$work/err")"
}
taken() {  # taken VARIABLE VALUE: the run goes on to the end of its keys
  set +e
  (cd "$work" && env PC_DISPLAY=headless PC_KEYS=x "$1=$2" timeout 10 "$BUILD_DIR/palloke" R > /dev/null 2> "$work/err")
  local code=$?
  set -e
  [ "$code" = 3 ] || fail "$1='$2': exit code $code ($(cat "$work/err"))"
}

# The clock: a date the calendar lacks, blanks around it, single digits,
# another shape, a year out of range.
for value in 2024-02-31T00:00:00 2023-02-29T12:00:00 2024-04-31T00:00:00 " 2024-01-01T00:00:00" \
             "2024-01-01T00:00:00 " 2024-1-01T00:00:00 2024-01-01T0:00:00 2024-01-01T00:00:0 \
             "2024-01-01 00:00:00" 2024-01-01T24:00:00 1979-12-31T23:59:59 +2024-01-01T00:00:0; do
  refused PC_CLOCK "$value"
done
for value in 2024-02-29T12:00:00 2000-02-29T00:00:00 1980-01-01T00:00:00 2099-12-31T23:59:59; do
  taken PC_CLOCK "$value"
done
for value in hercules VGA " vga" mda; do refused PC_ADAPTER "$value"; done
for value in "" vga ega cga none; do taken PC_ADAPTER "$value"; done

# The rotator's range and park, and the loggers' ports: a value that would
# turn the antenna where it must not go, or listen where it cannot, is refused.
for value in 180:-180 0:0 0 :360 0:inf nan:360 -400:0 "0:360 " 0:800; do refused PALLOKE_ROTATOR_RANGE "$value"; done
for value in "" -180:180 0:450 -180:450 0.5:359.5; do taken PALLOKE_ROTATOR_RANGE "$value"; done
for value in sim:fast "sim:speed=-1" rotctld: rotctld:host rotctld:host:0 rotctld::4533 ppdev: lpt serial:/dev/ttyS0; do
  refused PC_LPT1 "$value"
  refused PC_LPT2 "$value"
done
for value in "" none sim sim:speed=20,start=40 ppdev:/dev/parport9 rotctld:127.0.0.1:1; do taken PC_LPT1 "$value"; done
for value in 0 -3 soon 86401 "5 "; do refused PALLOKE_ROTATOR_TIMEOUT "$value"; done
for value in "" 0.5 86400; do taken PALLOKE_ROTATOR_TIMEOUT "$value"; done
for value in 361 -1 nan abc "90 "; do refused PALLOKE_PARK "$value"; done
for value in "" 0 360 180.5; do taken PALLOKE_PARK "$value"; done
for value in 12040 127.0.0.1 127.0.0.1:0 127.0.0.1:65536 :12040 127.0.0.1:12x; do refused PALLOKE_N1MM "$value"; done
for value in 127.0.0.1:65535 PstRotator:12000; do refused PALLOKE_PSTROTATOR "$value"; done
for value in "a<b" "$(printf 'a\tb')" 123456789012345678901234567890123; do refused PALLOKE_N1MM_ROTOR "$value"; done
for value in 0 65536 x; do refused PALLOKE_N1MM_HEADING_PORT "$value"; done
taken PALLOKE_N1MM 0.0.0.0:12040
taken PALLOKE_N1MM "[::1]:12040"
taken PALLOKE_N1MM_ROTOR "Tower 2"

# A key script that is a folder is refused.
mkdir -p "$work/keys.d"
set +e
(cd "$work" && PC_DISPLAY=headless PC_KEYS="$work/keys.d" timeout 10 "$BUILD_DIR/palloke" R > /dev/null 2> "$work/err")
code=$?
set -e
[ "$code" = 2 ] || fail "PC_KEYS folder: exit code $code"
grep -q "PC_KEYS names a folder" "$work/err" || fail "PC_KEYS folder: $(cat "$work/err")"

# The dump folder is made with its missing parents.
(cd "$work" && PC_DISPLAY=headless PC_KEYS='x{dump first}' PC_DUMP_DIR="$work/a/b/c" "$BUILD_DIR/palloke" R > /dev/null) || true
[ -f "$work/a/b/c/first.txt" ] || fail "PC_DUMP_DIR with missing parents"

# An empty PC_PRINTER is the default printer (lp), as when unset.
mkdir -p "$work/bin"
printf '#!/bin/sh\ncat > "%s/job"\n' "$work" > "$work/bin/lp"
chmod +x "$work/bin/lp"
(cd "$work" && PATH="$work/bin:$PATH" XDG_STATE_HOME="$work/state" PC_PRINTER= PC_DISPLAY=headless \
   PC_KEYS=' k60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x' PC_DUMP_DIR="$work" \
   timeout 60 "$BUILD_DIR/linkaari" > /dev/null) || fail "linkaari with an empty PC_PRINTER: exit $?"
head -7 "$SOURCE_DIR/tests/golden/linkaari/walk.listing" | cmp - "$work/job" || fail "empty PC_PRINTER: no job"
echo "settings: checked alike"
