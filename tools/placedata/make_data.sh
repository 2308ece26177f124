#!/usr/bin/env bash
# Makes the shipped data files data/QRAC.DTA, CALLAND.DTA, QRAX.DTA,
# QRAU.DTA and QTH.DTA from their open sources, reproducibly:
#   tools/placedata/make_data.sh [BUILD_DIR [OUT_DIR]]
# Installs the inputs (install_inputs.sh), converts them to CSV in a work
# folder and writes the binary files into OUT_DIR (default data/) with the
# dta tool of BUILD_DIR (default build/, built first when missing).
# QRAC.DTA and CALLAND.DTA are made by `dta cty`, the converter users run on
# a newer cty.dat; the two tables it carries (call-area positions, prefix
# use) are made here again and must equal those it was built with.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${1:-$top/build}
out=${2:-$top/data}
"$here/install_inputs.sh"
if [ ! -x "$build/dta" ]; then
  cmake -S "$top" -B "$build" >/dev/null
  cmake --build "$build" --target dta -j"$(nproc)"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$here" && node export_cities.js "$work")
python3 "$here/make_cty_tables.py" /usr/share/hamradio-files/cty.dat \
  /usr/share/hamradio-files/MASTER.SCP "$work/cities.tsv" "$work"
for table in cty_call_areas cty_prefix_calls; do
  if ! cmp -s "$work/$table.csv" "$here/$table.csv"; then
    echo "$table.csv changed: copy $work/$table.csv to $here/, build dta again and rerun" >&2
    trap - EXIT
    exit 1
  fi
done
python3 "$here/make_qrax.py" "$work/cities.tsv" "$work/regions.tsv" "$work"
python3 "$here/make_qrau.py" /usr/share/cqrlog/ctyfiles/AreaOK1RR.tbl \
  /usr/share/TrustedQSL/config.xml "$work"
cp "$here/QTH.csv" "$work/QTH.csv"
mkdir -p "$out"
"$build/dta" cty /usr/share/hamradio-files/cty.dat "$out" >/dev/null
for type in QRAX QRAU QTH; do
  "$build/dta" make "$type" "$work/$type.csv" "$out/$type.DTA"
done
echo "data files written to $out"
