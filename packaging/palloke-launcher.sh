#!/bin/sh
# Starts the installed PALLOKE in a per-user data folder. On first start the
# shipped data files are copied there; files already there (the user's own
# QTH.DTA or ANTACTRL.DTA made with dta) are never overwritten. A data
# folder given otherwise (--data=, PALLOKE_DATA, the settings file) is
# PALLOKE's to read: the launcher then sets none.
set -eu
prefix=$(cd "$(dirname "$0")/.." && pwd)
shipped="$prefix/share/palloke/data"
case ${XDG_CONFIG_HOME:-} in
  /*) settings="$XDG_CONFIG_HOME/palloke/palloke.conf" ;;
  *) settings="${HOME:-}/.config/palloke/palloke.conf" ;;
esac
data=${PALLOKE_DATA:-}
for argument in "$@"; do
  case $argument in --data=?*) data=${argument#--data=} ;; esac
done
if [ -z "$data" ] && [ -f "$settings" ] && [ -r "$settings" ]; then
  data=$(sed -n 's/^[[:space:]]*data[[:space:]]*=[[:space:]]*\([^[:space:]].*\)/\1/p' "$settings")
fi
if [ -z "$data" ]; then
  PALLOKE_DATA="${XDG_DATA_HOME:-$HOME/.local/share}/palloke"
  mkdir -p "$PALLOKE_DATA"
  for file in "$shipped"/*.DTA; do
    [ -e "$file" ] || continue
    target="$PALLOKE_DATA/$(basename "$file")"
    [ -e "$target" ] || cp "$file" "$target"
  done
  export PALLOKE_DATA
fi
exec "$prefix/libexec/palloke/palloke" "$@"
