#!/usr/bin/env bash
# The Debian package: built the Debian way from a copy of the tree, clean
# under lintian, installed with apt, the installed programs run from the
# PATH, then purged without a file left behind. It installs into the
# system: scripts/test-all.sh runs it when CI=true or PALLOKE_PACKAGE_TEST=1.
#   tests/package/deb_package.sh [SOURCE_DIR]
set -euo pipefail
top=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
source "$top/tests/support/test_tools.sh"
need dpkg-buildpackage lintian desktop-file-validate appstreamcli apt-get rotctld python3
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^project([^)]* VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

# Built in a copy: dpkg-buildpackage writes the .deb beside the tree.
mkdir "$work/src"
tar -C "$top" --exclude='./build*' --exclude=node_modules --exclude=./.git -cf - . | tar -C "$work/src" -xf -
(cd "$work/src" && DEB_BUILD_OPTIONS="parallel=6" dpkg-buildpackage -us -uc -b > "$work/build.log" 2>&1) ||
  { tail -40 "$work/build.log"; fail "dpkg-buildpackage failed"; }
deb="$work/palloke_${version}_$(dpkg --print-architecture).deb"
[ -e "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
if grep -E '^[EW]: ' "$work/lintian.log"; then fail "lintian reports the lines above"; fi
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop > "$work/desktop.log" ||
  { cat "$work/desktop.log"; fail "desktop-file-validate"; }
if grep -E 'error|warning' "$work/desktop.log"; then fail "desktop-file-validate reports the lines above"; fi
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml > "$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
# The metadata and the menu entries it names, as a software centre reads them.
appstreamcli validate-tree --no-net "$work/root" > "$work/appstream-tree.log" ||
  { cat "$work/appstream-tree.log"; fail "appstreamcli validate-tree"; }
[ "$(ls "$work"/root/usr/share/metainfo/*.metainfo.xml | wc -l)" = 2 ] || fail "metainfo of both programs wanted"

# Installed from the file; the Recommends are installed by the test set-up.
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq palloke > /dev/null 2>&1 || true
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
  > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
dpkg-query -L palloke > "$work/files"
purge() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq palloke > /dev/null 2>&1 || true; }
trap 'purge; rm -rf "$work"' EXIT
for program in palloke linkaari dta; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program not on the PATH from the package"
  [ "$("$program" --version)" = "$program $version" ] || fail "$program --version: $("$program" --version)"
done

# PALLOKE from a folder without data: the launcher makes the per-user copy.
export HOME="$work/home"
unset XDG_DATA_HOME PALLOKE_DATA
mkdir -p "$HOME" "$work/run"
(cd "$work/run" && PC_DISPLAY=headless PC_KEYS='{dump first}' PC_DUMP_DIR="$work/run" palloke R > /dev/null) || true
grep -q '\* PALLOKE \*' "$work/run/first.txt" || fail "the installed palloke did not start"
cmp "$HOME/.local/share/palloke/QRAC.DTA" /usr/share/palloke/data/QRAC.DTA || fail "no per-user data copy"
for doc in PALLOKE.DOC KORTOHJE.DOC; do
  cmp "$HOME/.local/share/palloke/$doc" "/usr/share/palloke/data/$doc" || fail "$doc not shipped and copied"
done
# The description says the dialogs' languages as they are.
dpkg-query -W -f='${Description}' palloke | grep -q 'English or in Finnish' || fail "the description still says Finnish only"

# LINKAARI from the PATH: a whole walk gives the listing of the source tree's test.
golden="$top/tests/golden/linkaari"
(cd "$work/run" && XDG_STATE_HOME="$work/state" PC_PRINTER="file:$work/walk.listing" PC_DISPLAY=headless \
   PC_KEYS="$golden/walk.keys" PC_DUMP_DIR="$work/run" linkaari) || fail "linkaari: exit code $?"
diff "$golden/walk.listing" "$work/walk.listing" || fail "linkaari listing differs"

# dta from the PATH: fresh DXCC files into the per-user folder, read back.
dta cty "$top/tests/package/two_entities.dat" > /dev/null || fail "dta cty"
dta show "$HOME/.local/share/palloke/CALLAND.DTA" | grep -q '^OH0,Aland Islands,18,15,$' || fail "dta show"

# Only a settings file (the shipped example, two lines taken in) steers
# Hamlib's dummy rotator through rotctld: no setting in the environment,
# only the headless test's keys and clock.
[ -f /usr/share/doc/palloke/palloke.conf.example ] || fail "no palloke.conf.example in the package"
unset PC_LPT1 PC_LPT2 PC_DISPLAY PC_ADAPTER PC_PRINTER PALLOKE_ROTATOR_TIMEOUT XDG_CONFIG_HOME
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
rotctld -m 1 -T 127.0.0.1 -t "$port" > /dev/null 2>&1 &
daemon=$!
trap 'kill "$daemon" 2>/dev/null || true; purge; rm -rf "$work"' EXIT
azimuth() {
  python3 - "$port" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=2)
s.sendall(b"p\n")
print(s.makefile().readline().strip())
PY
}
for _ in $(seq 100); do azimuth > /dev/null 2>&1 && break; sleep 0.05; done
mkdir -p "$HOME/.config/palloke"
sed -e 's/^# display = .*/display = headless/' -e "s/^# lpt1 = .*/lpt1 = rotctld:127.0.0.1:$port/" \
  /usr/share/doc/palloke/palloke.conf.example > "$HOME/.config/palloke/palloke.conf"
printf '%s' 'xxxEKKP20LEx2{Enter}K1{Enter}xxEK1993{Enter}6{Enter}21{Enter}EMLKKP68MX{dump rise}abcE' > "$work/run/keys"
(cd "$work/run" && PC_CLOCK=2026-06-21T14:00:05 PC_KEYS=keys PC_DUMP_DIR="$work/run" timeout 120 palloke R > /dev/null) ||
  fail "palloke steered by the settings file: exit code $?"
grep -q 'Suuntaohjaus valmis' "$work/run/rise.txt" || fail "no arrival: $(sed -n 25p "$work/run/rise.txt")"
[ "$(azimuth)" = "17.90" ] || fail "the dummy rotator stands at $(azimuth), not at 17.9"
kill "$daemon" 2>/dev/null || true

purge
trap 'rm -rf "$work"' EXIT
! dpkg-query -W -f='${Status}' palloke 2>/dev/null | grep -qx 'install ok installed' || fail "palloke still installed"
left=()
while read -r path; do
  [ -d "$path" ] && continue
  [ -e "$path" ] || [ -L "$path" ] && left+=("$path")
done < "$work/files"
for folder in /usr/share/palloke /usr/libexec/palloke /usr/share/doc/palloke; do
  [ -e "$folder" ] && left+=("$folder")
done
[ ${#left[@]} = 0 ] || fail "left after purge: ${left[*]}"
echo "deb package $version: built, lintian clean, installed, run, purged"
