#!/usr/bin/env bash
# The layer rule as the build enforces it: with the include folders a target
# of one layer compiles with, a header of its own or a lower layer is found
# and one of a higher layer (or one its layer keeps to itself) is not.
#   include_rule.sh COMPILER INCLUDE_DIRS(colon-separated) ALLOWED FORBIDDEN...
set -u
compiler=$1 dirs=$2 allowed=$3
shift 3
flags=()
IFS=: read -r -a folders <<<"$dirs"
for folder in "${folders[@]}"; do flags+=("-I$folder"); done
# An empty folder of its own, so that nothing is found beside the probe.
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
compile() {
  printf '#include "%s"\n' "$1" >"$probe_dir/probe.cpp"
  "$compiler" -std=c++17 -fsyntax-only "${flags[@]}" "$probe_dir/probe.cpp" 2>&1
}
if ! out=$(compile "$allowed"); then
  echo "FAIL: \"$allowed\" should be found:"; echo "$out"; exit 1
fi
# Not found, or (a library header in the system's folders) stopped by the
# platform's stand-in.
refusal='No such file|is inside the platform'
status=0
for forbidden in "$@"; do
  if out=$(compile "$forbidden"); then
    echo "FAIL: \"$forbidden\" was found; an include that runs upward must not compile"; status=1
  elif ! grep -qE "$refusal" <<<"$out"; then
    echo "FAIL: \"$forbidden\" failed for another reason:"; echo "$out"; status=1
  else
    echo "ok: \"$forbidden\" refused: $(grep -m1 -E "$refusal" <<<"$out")"
  fi
done
exit $status
