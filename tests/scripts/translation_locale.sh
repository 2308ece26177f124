#!/usr/bin/env bash
# Which language the environment gives: LANGUAGE alone, a locale that is
# named but not installed, C and POSIX (the program's own texts byte for
# byte, the very same text), Finnish, a language without a catalog
# (English), and numbers kept in their C form.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
probe="$BUILD_DIR/tests/translation_probe/translation_probe"
english=$'Use the program \x8e|YN|Ei k\x84\x84nnetty|001|60.5'
finnish=$'K\x84yt\x84 ohjelmaa|KE|Ei k\x84\x84nnetty|111|60.5'
check() {  # check EXPECTED ENV...
  local expected=$1
  shift
  local got
  got=$(env -i "$@" "$probe")
  [ "$got" = "$expected" ] || fail "env $*: got $(printf '%q' "$got")"
}
check "$english" LANGUAGE=en
check "$english" LANG=en_GB.UTF-8
check "$english" LC_MESSAGES=en_US.UTF-8
check "$english" LANG=C.UTF-8 LANGUAGE=en
check "$english" LANG=fi_FI.UTF-8 LANGUAGE=en:fi
check "$english" LANG=C.UTF-8 LC_ALL=en_GB.UTF-8
check "$finnish"
check "$finnish" LANG=C
check "$finnish" LANG=C.UTF-8
check "$finnish" LC_ALL=C.utf8 LANG=de_DE.UTF-8
check "$finnish" LANG=C LANGUAGE=en
check "$finnish" LC_ALL=POSIX LANG=en_GB.UTF-8
check "$finnish" LANG=POSIX
check "$finnish" LANG=fi_FI.UTF-8
check "$finnish" LANGUAGE=fi
# A language without a catalog gets English, not Finnish; Finnish before
# any language with a catalog keeps the program's own texts.
check "$english" LANG=de_DE.UTF-8
check "$english" LC_ALL=fr_FR.UTF-8
check "$english" LANGUAGE=de
check "$english" LANG=fi_FI.UTF-8 LANGUAGE=de:en:fi
check "$finnish" LANGUAGE=de:fi:en
check "$finnish" LANG=fi_FI
check "$finnish" LANG=fi
echo "translation locale: all passed"
