#!/bin/sh
# Starts the installed PALLOKE in a per-user data folder. The shipped data
# files are copied there on the first start; on later starts a file that is
# an unchanged copy of one shipped before (its checksum in the manifest of
# shipped files) is replaced by the new one. A file the user changed or made
# (QTH.DTA or ANTACTRL.DTA from dta), and a link the user put there, are
# never touched. Without a folder of its own (no home, a folder that cannot
# be made or written) the program runs on the shipped data, read-only. A
# data folder given otherwise (--data=, PALLOKE_DATA, the settings file) is
# PALLOKE's to read: the launcher then sets none.
set -eu
say() { printf 'palloke: %s\n' "$*" >&2; }

# The launcher's own place, also when it is reached through a link.
self=$(readlink -f -- "$0" 2>/dev/null) || self=$0
prefix=$(cd -- "$(dirname -- "$self")/.." && pwd)
shipped="$prefix/share/palloke/data"
manifest="$shipped/SHIPPED.sha256"

# The per-user folder by the XDG rules: a relative XDG_DATA_HOME is ignored.
user_data_home() {
  case "${XDG_DATA_HOME:-}" in
    /*) printf '%s\n' "$XDG_DATA_HOME"; return 0 ;;
  esac
  case "${HOME:-}" in
    /*) printf '%s\n' "$HOME/.local/share" ;;
    *) return 1 ;;
  esac
}

checksum() { sha256sum < "$1" | cut -d' ' -f1; }

# Whether FILE is a byte-for-byte copy of a file NAME as shipped before.
shipped_before() {
  [ -r "$manifest" ] || return 1
  sum=$(checksum "$1") || return 1
  grep -qx "$sum  $2" "$manifest"
}

# Copies SOURCE over TARGET in one step: a half-written file is never left.
install_copy() {
  temporary="$2.new.$$"
  if cp -- "$1" "$temporary" 2>/dev/null && mv -f -- "$temporary" "$2"; then return 0; fi
  rm -f -- "$temporary"
  say "could not write $2; that file stays as it was"
}

# Keeps the per-user folder up to date; false when it cannot be had.
update_user_folder() {
  mkdir -p -- "$1" 2>/dev/null && [ -d "$1" ] && [ -w "$1" ] && [ -x "$1" ] || return 1
  for file in "$shipped"/*.DTA "$shipped"/*.DOC; do
    [ -f "$file" ] || continue
    name=$(basename -- "$file")
    target="$1/$name"
    if [ -L "$target" ]; then
      [ -e "$target" ] || say "$target is a link to a missing file; left as it is"
      continue
    fi
    if [ ! -e "$target" ]; then
      install_copy "$file" "$target"
    elif [ -f "$target" ] && [ "$(checksum "$target")" != "$(checksum "$file")" ] &&
         shipped_before "$target" "$name"; then
      install_copy "$file" "$target"
    fi
  done
}

# A data folder given another way, as an option or in the settings file,
# is the user's choice: the program takes it as it is.
data_given() {
  for argument in "$@"; do
    case "$argument" in --data=?*) return 0 ;; esac
  done
  case "${XDG_CONFIG_HOME:-}" in
    /*) conf="$XDG_CONFIG_HOME/palloke/palloke.conf" ;;
    *) case "${HOME:-}" in /*) conf="$HOME/.config/palloke/palloke.conf" ;; *) return 1 ;; esac ;;
  esac
  [ -f "$conf" ] && [ -r "$conf" ] && grep -Eq '^[[:space:]]*data[[:space:]]*=[[:space:]]*[^[:space:]]' "$conf"
}

if [ -z "${PALLOKE_DATA:-}" ] && ! data_given "$@"; then
  if folder=$(user_data_home) && update_user_folder "$folder/palloke"; then
    PALLOKE_DATA="$folder/palloke"
  else
    if [ -n "${folder:-}" ]; then
      say "cannot make or write the data folder $folder/palloke;"
    else
      say "no home folder and no absolute XDG_DATA_HOME for a data folder of your own;"
    fi
    say "the shipped data in $shipped are used, read-only (set PALLOKE_DATA to a folder of your own)"
    PALLOKE_DATA=$shipped
  fi
  export PALLOKE_DATA
fi
exec "$prefix/libexec/palloke/palloke" "$@"
