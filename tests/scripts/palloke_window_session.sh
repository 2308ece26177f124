#!/usr/bin/env bash
# The typical target in the SDL window under Xvfb: a DXCC prefix target
# with the result line, the X, the path, the country line with its zones
# and the three sun events with the sun's X and the day-night line, then the
# next target, in Finnish and in English. At the sunset pause the window
# must show exactly what the headless backend renders at the same point; the
# run then ends with 0.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool import compare
work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap end_window_run EXIT
cp "$SOURCE_DIR"/data/*.DTA "$work/"

# window_session LANGUAGE SUNSET_TEXT SCRIPT XKEY...: the keys up to the
# sunset pause, as a key script and as X key names, in the language's
# letters; then the last pause and no other target.
window_session() {
  local language=$1 sunsetText=$2 script=$3
  shift 3
  local xkeys=("$@") window kept
  export LANGUAGE=$language
  printf '%s{dump sunset}' "$script" > "$work/keys"
  rm -f "$work/sunset.png" "$work/sunset.txt"
  (cd "$work" && PC_DISPLAY=headless PC_KEYS=keys PC_DUMP_DIR=. "$BUILD_DIR/palloke" R > /dev/null) || true
  [ -f "$work/sunset.png" ] || fail "$language: no headless picture at the sunset pause"
  grep -q "$sunsetText" "$work/sunset.txt" || fail "$language: headless run did not reach the sunset"

  start_xvfb "$work" 800x600x24   # the window opens at 640 x 480
  (cd "$work" && SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl exec "$BUILD_DIR/palloke" R) > "$work/program.log" 2>&1 &
  program_pid=$!
  find_window PALLOKE "$work/program.log"
  xdotool windowfocus --sync "$window"
  for key in "${xkeys[@]}"; do
    xdotool key "$key"
    sleep 0.05
  done
  kept="$artifacts/palloke_window_sunset${language:+_$language}.png"
  window_shows "$window" "$work/sunset.png" "$kept" 60 0.25 ||
    fail "$language: the window does not show the sunset scene ($(window_difference "$kept" "$work/sunset.png") pixels differ)"

  # The last pause, then no other target: the program ends with 0.
  xdotool key c
  sleep 0.3
  xdotool key "$noKey"  # no other target
  # The closing line stays in the window until one more key.
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || fail "$language: the window closed without waiting for a key"
  xdotool key space
  program_ends 50 || fail "$language: the program did not end after the no"
  [ "$status" = 0 ] || fail "$language: exit code $status"
  stop_xvfb
}

noKey=e
window_session '' 'Lasku UTC 0303 22. 6.' 'xxxEKKP20LEx2{Enter}EEK1993{Enter}6{Enter}21{Enter}ECEW6{Enter}K352{Enter}ab' \
  x x x e k k p 2 0 l e x 2 Return e e k 1 9 9 3 Return 6 Return 2 1 Return e c e shift+w 6 Return k 3 5 2 Return a b
# The same in English, answered with the English letters.
noKey=n
window_session en 'Sunset UTC 0303 22. 6.' 'xxxNYKP20LEx2{Enter}NNY1993{Enter}6{Enter}21{Enter}NCNW6{Enter}Y352{Enter}ab' \
  x x x n y k p 2 0 l e x 2 Return n n y 1 9 9 3 Return 6 Return 2 1 Return n c n shift+w 6 Return y 3 5 2 Return a b
echo "palloke window session: passed"
