#!/usr/bin/env bash
# Installs what building and testing need on Debian, only what is missing.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail
want=(cmake g++ make pkg-config gettext libsdl2-dev libncurses-dev libchafa-dev libcairo2-dev libexpat1-dev libgtest-dev)
if [ "${1:-run}" = test ]; then
  want+=(clang libclang-rt-14-dev xvfb xdotool x11-utils tmux xterm libx11-dev python3
         libhamlib-dev libhamlib-utils python3-ephem python3-pyproj libnova-dev cups cups-client cups-bsd
         imagemagick procps strace hamradio-files cqrlog-data trustedqsl console-data
         wsjtx build-essential debhelper lintian desktop-file-utils appstream)
  # (hamradio-files .. console-data are inputs of the data and font converters,
  # checked by tests; wsjtx is followed by the follow screen's test; the last
  # five build and check the Debian package)
  # Zones of half hours for the clock offset's test
  want+=(tzdata)
  # The map converter runs on node; npm may come with node or on its own.
  command -v node >/dev/null || want+=(nodejs)
  command -v npm >/dev/null || want+=(npm)
fi
missing=()
for package in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
