#!/bin/sh
# Starts the installed PALLOKE in a per-user data folder. On first start the
# shipped data files are copied there; files already there (the user's own
# QTH.DTA or ANTACTRL.DTA made with dta) are never overwritten.
set -eu
prefix=$(cd "$(dirname "$0")/.." && pwd)
shipped="$prefix/share/palloke/data"
if [ -z "${PALLOKE_DATA:-}" ]; then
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
