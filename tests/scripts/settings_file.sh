#!/usr/bin/env bash
# The settings file and the options: the command line before the
# environment before the file before the default; a bad value, an unknown
# name or an unreadable file ends the program with code 2 and names where
# it stands; the file is never written.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
conf="$XDG_CONFIG_HOME/palloke/palloke.conf"
mkdir -p "$XDG_CONFIG_HOME/palloke"
unset PC_ADAPTER PC_PRINTER PALLOKE_DATA PC_LPT1 PC_LPT2 PALLOKE_ROTATOR_TIMEOUT
# A data file in the folder the runs start in, so that standard error holds
# the refusals alone (a folder without any gets a line on where the data is).
cp "$SOURCE_DIR/data/QTH.DTA" "$work/"

# adapter ENV ARGS...: the adapter the start screen reports.
adapter() {
  local env=$1
  shift
  rm -f "$work/final.txt"
  (cd "$work" && env $env PC_DISPLAY=headless PC_KEYS='xx' PC_DUMP_DIR="$work" timeout 20 "$BUILD_DIR/palloke" "$@" \
     > /dev/null 2> "$work/err") || true
  sed -n 's/.*grafiikan olevan \([A-Z]*\).*/\1/p' "$work/final.txt"
}
# refused WHERE ARGS...: palloke (or the program in $program) ends with 2
# and stderr names WHERE.
refused() {
  local where=$1 code=0
  shift
  (cd "$work" && PC_DISPLAY=headless PC_KEYS=x timeout 20 "$BUILD_DIR/${program:-palloke}" "$@" \
     > /dev/null 2> "$work/err") || code=$?
  [ "$code" = 2 ] || fail "$where: exit code $code ($(cat "$work/err"))"
  grep -qF -- "$where" "$work/err" || fail "$where not named: $(cat "$work/err")"
  [ "$(wc -l < "$work/err")" = 1 ] || fail "$where: more than one line: $(cat "$work/err")"
}

# No file at all, then the order of the four places.
[ "$(adapter '' R)" = VGA ] || fail "no settings file: $(cat "$work/err")"
printf '# my station\n\n  adapter =  ega  \nmap = world\n' > "$conf"
[ "$(adapter '' R)" = EGA ] || fail "adapter = ega in the file: $(cat "$work/err")"
[ "$(adapter '' --adapter=cga R)" = CGA ] || fail "--adapter=cga over the file"
[ "$(adapter '' R --adapter=cga)" = CGA ] || fail "--adapter=cga after R"
[ "$(adapter PC_ADAPTER=vga R)" = VGA ] || fail "PC_ADAPTER=vga over the file"
[ "$(adapter PC_ADAPTER=none --adapter=cga R)" = CGA ] || fail "--adapter=cga over PC_ADAPTER"
[ "$(adapter PC_ADAPTER= R)" = EGA ] || fail "an empty PC_ADAPTER is not set"
# The program's own argument keeps its meaning beside the options.
(cd "$work" && PC_DISPLAY=headless PC_KEYS= PC_DUMP_DIR="$work" "$BUILD_DIR/palloke" --adapter=cga '?' > /dev/null) ||
  fail "? with an option: exit $?"
cmp -s "$SOURCE_DIR/tests/golden/start/grid_help.txt" "$work/final.txt" || fail "? with an option is not the grid help"

# Bad values, told with where they stand.
printf '# my station\nadapter = xyz\n' > "$conf"
refused "$conf:2: adapter: 'xyz' is not vga, ega, cga or none" R
PC_ADAPTER=mda refused "palloke: PC_ADAPTER: 'mda' is not vga, ega, cga or none" R
printf 'adapter = ega\n' > "$conf"
refused "palloke: --adapter: 'hercules' is not vga" --adapter=hercules R
refused "palloke: --display: 'x11' is not sdl, tty or headless" --display=x11
refused "unknown option '--colour'" --colour=red R
refused "--adapter needs a value" --adapter R
for line in 'adaptor = ega' 'keys = x' 'adapter ega' 'adapter = ega'; do
  printf 'adapter = ega\n%s\n' "$line" > "$conf"
  refused "$conf:2: " R
done
grep -qF "given already on line 1" "$work/err" || fail "a name given twice: $(cat "$work/err")"
printf 'keys = x\n' > "$conf"
refused "$conf:1: 'keys' is set in the environment only (PC_KEYS)" R
printf 'rotator-timeout = soon\n' > "$conf"
refused "$conf:1: rotator-timeout: 'soon' is not a number of seconds" R
printf 'printer = lp:-x\n' > "$conf"
program=linkaari refused "linkaari: $conf:1: printer: 'lp:-x' is not lp:QUEUE"

# A settings file that cannot be read is named; a missing one is none.
rm "$conf"
mkdir "$conf"
refused "the settings file $conf cannot be read: is a folder" R
rmdir "$conf"
mkfifo "$conf"
refused "the settings file $conf cannot be read: is not a regular file" R
rm "$conf"
printf 'adapter = ega\n' > "$conf"
chmod 000 "$conf"
if [ "$(id -u)" = 0 ]; then
  need setpriv
  chmod 755 "$work" "$XDG_CONFIG_HOME" "$XDG_CONFIG_HOME/palloke"
  code=0
  (cd / && XDG_CONFIG_HOME="$XDG_CONFIG_HOME" PC_DISPLAY=headless PC_KEYS=x \
     setpriv --reuid=65534 --regid=65534 --clear-groups "$BUILD_DIR/palloke" R > /dev/null 2> "$work/err") || code=$?
else
  code=0
  (cd "$work" && PC_DISPLAY=headless PC_KEYS=x "$BUILD_DIR/palloke" R > /dev/null 2> "$work/err") || code=$?
fi
[ "$code" = 2 ] || fail "an unreadable file: exit $code ($(cat "$work/err"))"
grep -qF "the settings file $conf cannot be read: Permission denied" "$work/err" || fail "unreadable: $(cat "$work/err")"
chmod 644 "$conf"

# LINKAARI prints where the file says; the file is left as it was.
printf '# where the listing goes\nprinter = file:%s\nadapter = ega\n' "$work/listing.txt" > "$conf"
touch -d '2020-01-01 00:00' "$conf"
before=$(stat -c '%Y %s' "$conf"; md5sum < "$conf")
(cd "$work" && PC_DISPLAY=headless PC_KEYS=' k60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x' \
   PC_DUMP_DIR="$work" timeout 60 "$BUILD_DIR/linkaari" > /dev/null) || fail "linkaari with printer = file: exit $?"
head -7 "$SOURCE_DIR/tests/golden/linkaari/walk.listing" | cmp - <(head -7 "$work/listing.txt") ||
  fail "printer = file:PATH: the listing is not in PATH"
after=$(stat -c '%Y %s' "$conf"; md5sum < "$conf")
[ "$before" = "$after" ] || fail "the settings file was written"
ls -A "$XDG_CONFIG_HOME/palloke" | grep -qvx palloke.conf && fail "a file was made beside the settings file"

# data in the file: PALLOKE reads its stations there, dta cty writes there.
mkdir -p "$work/mydata" "$work/elsewhere"
cp "$SOURCE_DIR/data/QTH.DTA" "$work/mydata/"
printf 'data = %s\n' "$work/mydata" > "$conf"
(cd "$work/elsewhere" && PC_DISPLAY=headless PC_KEYS='xxxEE{dump list}' PC_DUMP_DIR="$work" timeout 20 \
   "$BUILD_DIR/palloke" R > /dev/null 2>&1) || true
grep -q "1 Helsinki" "$work/list.txt" || fail "data = FOLDER: QTH.DTA not read there"
cp "$SOURCE_DIR/data/KARPISTE.DTA" "$work/mydata/"
(cd "$work/elsewhere" && "$BUILD_DIR/palloke" --azimuthal-chart "$work/chart.svg" --station KP20LE) ||
  fail "the chart with data = FOLDER: exit $?"
[ -s "$work/chart.svg" ] || fail "no chart"
printf 'Finland:  15:  18:  EU:  61.38:  -24.82:  -2.0:  OH:\n    OF,OG,OH;\n' > "$work/one.dat"
(cd "$work/elsewhere" && "$BUILD_DIR/dta" cty "$work/one.dat" > /dev/null) || fail "dta cty: exit $?"
[ -s "$work/mydata/QRAC.DTA" ] && [ -s "$work/mydata/CALLAND.DTA" ] || fail "dta cty did not write into data"

# --help lists every option, one line each, in both programs and the man
# pages; the settings in use today among them.
"$BUILD_DIR/palloke" --help > "$work/help"
"$BUILD_DIR/linkaari" --help > "$work/lhelp"
options=$(sed -n 's/^  --\([a-z0-9-]*\)=.*/\1/p' "$work/help")
for option in display adapter term-graphics lpt1 lpt2 printer data rotator-timeout; do
  echo "$options" | grep -qx "$option" || fail "palloke --help lacks --$option"
done
for option in $options; do
  [ "$(grep -c "^  --$option=" "$work/help")" = 1 ] || fail "palloke --help: --$option not on one line"
  grep -q "^  --$option=" "$work/lhelp" || fail "linkaari --help lacks --$option"
  grep -qF ".B \\-\\-$option=" "$SOURCE_DIR/man/palloke.1" || fail "palloke(1) lacks --$option"
done
grep -qF ".B \\-\\-printer=" "$SOURCE_DIR/man/linkaari.1" || fail "linkaari(1) lacks --printer"
echo "settings file: order, refusals, printer and data checked"
