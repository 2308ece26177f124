#!/usr/bin/env bash
# Renders the PNG sizes of the icon from palloke.svg (rsvg-convert, Debian
# librsvg2-bin) into packaging/icons/hicolor/SIZExSIZE/apps/palloke.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$here/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$here/palloke.svg" -o "$here/hicolor/${size}x${size}/apps/palloke.png"
done
