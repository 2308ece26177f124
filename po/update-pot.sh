#!/usr/bin/env bash
# Makes po/palloke.pot from the sources (every text in Tr, TrNoop,
# TrContext and TrUtf8) and merges it into each po/*.po.
#   po/update-pot.sh          write po/palloke.pot, update po/*.po
#   po/update-pot.sh --check  only tell whether po/palloke.pot is up to date
set -euo pipefail
po=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$po")
cd "$top"
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT

mapfile -t sources < <(find common platform palloke linkaari tools -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
# The texts are CP437 bytes. xgettext knows no CP437, but its CP850 has the
# same codes for every letter the texts use (po_check.py makes sure), so the
# catalog comes out in UTF-8.
xgettext --language=C++ --from-code=CP850 -k -kTr -kTrNoop -kTrContext:1c,2 -kTrUtf8 \
  --add-comments=TRANSLATORS: --add-location=file --package-name=palloke \
  --msgid-bugs-address="the developers of palloke" --force-po -o - "${sources[@]}" |
  sed -e '/^"POT-Creation-Date:/d' \
      -e 's/^# SOME DESCRIPTIVE TITLE\./# Texts of PALLOKE, LINKAARI and dta./' \
      -e '/^# Copyright (C) YEAR/d' -e 's/^# This file is distributed under the same license as the palloke package\./# GPL-2.0-or-later, as the programs./' \
      -e 's/^"Content-Type: text\/plain; charset=CHARSET/"Content-Type: text\/plain; charset=UTF-8/' > "$fresh"

if [ "${1:-}" = --check ]; then
  python3 "$po/po_check.py" same "$po/palloke.pot" "$fresh"
  exit
fi
cp "$fresh" "$po/palloke.pot"
for translation in "$po"/*.po; do
  [ -e "$translation" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$translation" "$po/palloke.pot"
done
echo "po/palloke.pot: $(grep -c '^msgid ' "$po/palloke.pot") entries (the first is the header)"
