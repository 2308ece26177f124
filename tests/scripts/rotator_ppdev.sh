#!/usr/bin/env bash
# The ppdev port backend in a whole run, against a parallel port faked by
# the LD_PRELOAD library fake_ppdev: claim first, the register values of the
# card check passed straight through, and a port that cannot be opened or
# claimed named on the screen while the run goes on without steering.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
row() { [ -f "$1" ] || { echo "no dump ${1##*/}"; return; }; sed -n "$2p" "$1" | sed 's/ *$//'; }
# A run that went past the set-up ends by itself (0) or waits in the main
# loop for keys the script does not give (3); anything else is a fault.
went_on() { [ "$code" = 0 ] || [ "$code" = 3 ]; }
shim="$BUILD_DIR/libfake_ppdev.so"
[ -f "$shim" ] || fail "missing $shim"
cp "$SOURCE_DIR/data/ANTACTRL.DTA" "$work/"
to_rotator='xxxEKKP20LEx2{Enter}'   # start screens, the earlier start-up dialogs (station KP20LE)

run() {  # run KEYS [VAR=VALUE...]: a headless run with the fake port on LPT1
  local keys=$1; shift
  printf '%s' "$to_rotator$keys" > "$work/keys"
  rm -f "$work/ioctl.log"
  set +e
  (cd "$work" && env "$@" LD_PRELOAD="$shim" FAKE_PPDEV_LOG="$work/ioctl.log" \
     ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
     PC_DISPLAY=headless PC_LPT1=ppdev:/dev/parport-fake PC_KEYS=keys PC_DUMP_DIR="$work" \
     "$BUILD_DIR/palloke" R >/dev/null)
  code=$?
  set -e
}

# The card check: values 0, 1, 2, ... strobed until the card reports 40 reached.
run 'K1{Enter}x{dump result}x' FAKE_PPDEV_ANTENNA=40 FAKE_PPDEV_CONTROL=04
went_on || fail "exit code $code"
[ "$(row "$work/result.txt" 17)" = "                    Automaattinen suunnan ohjaus on käytössä" ] || fail "check through ppdev"
[ "$(sed -n 1,2p "$work/ioctl.log" | tr '\n' ' ')" = "OPEN CLAIM " ] || fail "the port is claimed first"
! grep -q EINVAL "$work/ioctl.log" || fail "an ioctl before the claim"
[ "$(grep -c '^WDATA' "$work/ioctl.log")" = 41 ] || fail "41 values sent"
[ "$(grep '^WDATA' "$work/ioctl.log" | tail -1)" = "WDATA 28" ] || fail "last value 40"
# Each value: read control, strobe high, strobe low; bits 2 and 3 kept set.
grep -A3 '^WDATA' "$work/ioctl.log" | grep -v '^--' | sed -n 1,8p | tr '\n' ' ' |
  grep -qx 'WDATA 00 RCONTROL 0c WCONTROL 0d WCONTROL 0c WDATA 01 RCONTROL 0c WCONTROL 0d WCONTROL 0c ' ||
  fail "strobe sequence"
! grep '^WCONTROL' "$work/ioctl.log" | grep -qv 'WCONTROL 0[cd]' || fail "a control bit lost"
# A normal end releases the port (a headless run cut short by its key script does not).
[ "$code" != 0 ] || [ "$(tail -2 "$work/ioctl.log" | tr '\n' ' ')" = "RELEASE CLOSE " ] || fail "released at the end"

# BUSY high at the pins (status bit 7 at 0): not ready, nothing sent.
run 'K1{Enter}x{dump result}E' FAKE_PPDEV_STATUS=07
[ "$(row "$work/result.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "not ready"
! grep -q '^WDATA' "$work/ioctl.log" || fail "a value sent to a card not ready"

# A port that cannot be opened or claimed: its message, no steering, exit 0.
for failure in open claim; do
  run 'K1{Enter}x{dump result}E' FAKE_PPDEV_FAIL=$failure
  case $failure in
    open) expected="LPT1: /dev/parport-fake ei aukea (No such file or directory)" ;;
    claim) expected="LPT1: /dev/parport-fake ei ole varattavissa (Device or resource busy)" ;;
  esac
  [ "$(row "$work/result.txt" 22)" = "$expected" ] || fail "message when $failure fails: $(row "$work/result.txt" 22)"
  [ "$(row "$work/result.txt" 17)" = "                    Automaattinen suunnan ohjaus EI käytössä" ] || fail "no steering ($failure)"
  went_on || fail "exit code $code ($failure)"
  ! grep -q '^WDATA' "$work/ioctl.log" || fail "a value sent after a failed $failure"
done
echo "rotator ppdev: all checks passed"
