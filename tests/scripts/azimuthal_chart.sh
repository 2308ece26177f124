#!/usr/bin/env bash
# palloke --azimuthal-chart: the A4 chart as PNG and SVG for a locator or
# QTH.DTA's first station, and the messages of wrong requests.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need python3 identify
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PALLOKE_DATA="$SOURCE_DIR/data"
cd "$work"

"$BUILD_DIR/palloke" --azimuthal-chart kp20.png --station kp20le || fail "png: exit code $?"
[ "$(identify -format '%wx%h' kp20.png)" = 1240x1754 ] || fail "png: $(identify -format '%wx%h' kp20.png), not A4 at 150 dpi"
# Land and sea inside the disc, the station's cross at its centre, white
# round it; the land is the share of the map file's world a disc shows.
convert kp20.png -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
px = lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])
cx, cy = width // 2, int(440 * 150 / 72)
assert max(px(cx, cy)) < 60, ("cross", px(cx, cy))
assert px(20, 20) == (255, 255, 255), ("page", px(20, 20))
land = sea = 0
r = int(255 * 150 / 72)
for y in range(cy - r, cy + r, 4):
    for x in range(cx - r, cx + r, 4):
        if (x - cx) ** 2 + (y - cy) ** 2 > (r - 6) ** 2:
            continue
        p = px(x, y)
        land += p == (140, 198, 114)
        sea += p == (209, 229, 247)
share = land / (land + sea)
assert 0.15 < share < 0.35, ("land share", share)
print("png: land", round(share, 3))
' || fail "png picture"

"$BUILD_DIR/palloke" --azimuthal-chart first.SVG || fail "svg: exit code $?"
grep -q 'width="595.28pt" height="841.89pt"' first.SVG || fail "svg: not an A4 page"
grep -q '<image' first.SVG || fail "svg: no land image"

refused() {  # refused EXPECTED-TEXT ARGS...: exit 2 and the message
  local expected=$1 code=0
  shift
  "$BUILD_DIR/palloke" "$@" > /dev/null 2> err || code=$?
  [ "$code" = 2 ] || fail "$*: exit code $code"
  grep -q "^palloke: .*$expected" err || fail "$*: $(cat err)"
}
refused "end in .svg or .png" --azimuthal-chart chart.pdf --station KP20LE
refused "six-character locator" --azimuthal-chart chart.png --station KP20
refused "wants a value" --azimuthal-chart chart.png --station
refused "unknown argument" --azimuthal-chart chart.png R
refused "cannot write" --azimuthal-chart "$work/no/such/folder/chart.png" --station KP20LE
PALLOKE_DATA="$work/empty" refused "no station" --azimuthal-chart chart.png
mkdir -p "$work/nomap" && cp "$SOURCE_DIR/data/QTH.DTA" "$work/nomap/"
PALLOKE_DATA="$work/nomap" refused "map file is missing" --azimuthal-chart chart.png
[ ! -e chart.png ] || fail "a refused chart left a file"
echo "charts written and refused as they should"
