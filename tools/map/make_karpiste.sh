#!/usr/bin/env bash
# Makes data/KARPISTE.DTA from Natural Earth land data: installs the two npm
# packages named in package.json into tools/map/node_modules (ignored by
# git) and runs the converter. The same package versions give the same file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
cd "$here"
[ -d node_modules/world-atlas ] && [ -d node_modules/topojson-client ] || npm ci --no-audit --no-fund
node make_karpiste.js "${1:-$top/data/KARPISTE.DTA}" "${@:2}"
