#!/usr/bin/env bash
# PALLOKE in its SDL window under Xvfb: the start screens show, keys move
# on, the picture keeps 4:3 in a wider window, and closing the window (as a
# window manager does) or SIGTERM ends the program with exit code 0.
# Screenshots are kept in build/artifacts/.
set -euo pipefail
source "$SOURCE_DIR/tests/support/test_tools.sh"
need Xvfb xdotool xwininfo xprop import convert identify
[ -x "$BUILD_DIR/x11_close_window" ] || fail "x11_close_window was not built (libx11-dev missing?)"

work=$(mktemp -d)
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
trap "end_window_run KILL" EXIT
start_xvfb "$work"
export SDL_AUDIODRIVER=dummy PC_DISPLAY=sdl
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

# start_program [OPTION]: PALLOKE in $work; sets program_pid and window.
start_program() {
  (cd "$work" && exec "$BUILD_DIR/palloke" "$@") >"$work/program.log" 2>&1 &
  program_pid=$!
  find_window PALLOKE "$work/program.log"
}

# colours FILE: the colours of an image, one #RRGGBB a line.
colours() { convert "$@" -format %c histogram:info:- | grep -o '#[0-9A-F]\{6\}' | sort -u; }

# shot NAME HAVE LACK: waits (up to 10 s) until a screenshot of the window
# has all colours in HAVE and none in LACK; keeps it as sdl_NAME.png.
shot() {
  local name=$1 have=$2 lack=$3 found="" colour ok
  for _ in $(seq 50); do
    if import -window "$window" "$work/$name.png" 2>/dev/null; then
      found=$(colours "$work/$name.png")
      ok=1
      for colour in $have; do grep -qx "$colour" <<<"$found" || ok=0; done
      for colour in $lack; do if grep -qx "$colour" <<<"$found"; then ok=0; fi; done
      if [ "$ok" = 1 ]; then cp "$work/$name.png" "$artifacts/sdl_$name.png"; return 0; fi
    fi
    sleep 0.2
  done
  cp "$work/$name.png" "$artifacts/sdl_$name.png" 2>/dev/null || true
  fail "$name: screenshot colours [$(echo $found)], wanted [$have] without [$lack]"
}

# wait_exit: waits up to 10 s for the program; its exit code in $status.
wait_exit() { program_ends 100 || fail "the program did not end"; }

# PC colours: 9 light blue, 10 light green, 11 light cyan, 12 light red,
# 13 light magenta, 14 yellow.
blue='#5555FF' green='#55FF55' cyan='#55FFFF' red='#FF5555' magenta='#FF55FF' yellow='#FFFF55'

start_program
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not shown"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 640x480 ] || fail "window size $size, wanted 640x480 (4:3) on a 1280x1024 screen"
shot hint "$yellow $cyan" "$green $red"
# The cursor (at column 79 of row 1) blinks: over a second its cell is seen
# both with and without it, and the rest of the window stays as it was.
cursor_looks=$(for _ in $(seq 10); do
  import -window "$window" "$work/blink.png" 2>/dev/null && convert "$work/blink.png" -crop 40x40+616+0 rgb:- | md5sum
  sleep 0.1
done | sort -u | wc -l)
[ "$cursor_looks" = 2 ] || fail "the cursor cell showed $cursor_looks different looks in a second, wanted 2 (blinking)"
convert "$work/blink.png" -fill black -draw "rectangle 616,0 655,39" rgb:- | md5sum >"$work/rest1"
convert "$work/hint.png" -fill black -draw "rectangle 616,0 655,39" rgb:- | md5sum >"$work/rest2"
cmp -s "$work/rest1" "$work/rest2" || fail "the window changed outside the cursor while waiting"
xdotool windowfocus --sync "$window"
# Alt+S is the PC's Alt code, not the letter S that would end the program.
xdotool key alt+s
shot title "$yellow $green $blue $magenta" "$cyan $red"
xdotool key F1
shot second "$yellow $cyan $red" "$green"

# A wider window keeps 4:3, with black bars at the sides.
xdotool windowsize --sync "$window" 1000 480
bars="" middle=""
for _ in $(seq 50); do
  if import -window "$window" "$work/wide.png" 2>/dev/null &&
     [ "$(identify -format %h "$work/wide.png")" = 480 ] &&
     bar=$(( ($(identify -format %w "$work/wide.png") - 640) / 2 )) && [ "$bar" -gt 20 ]; then
    bars=$(colours "$work/wide.png" -crop "${bar}x480+0+0")
    middle=$(colours "$work/wide.png" -crop "640x480+${bar}+0")
    [ "$bars" = "#000000" ] && grep -qx "$yellow" <<<"$middle" && break
  fi
  sleep 0.2
done
cp "$work/wide.png" "$artifacts/sdl_wide.png" 2>/dev/null || true
[ "$bars" = "#000000" ] || fail "the bars beside a wide window are not black: $(echo $bars)"
grep -qx "$yellow" <<<"$middle" || fail "the wide window lost the screen"

"$BUILD_DIR/x11_close_window" "$window" || fail "could not send WM_DELETE_WINDOW"
wait_exit
[ "$status" = 0 ] || { cat "$work/program.log"; fail "closing the window: exit $status, wanted 0"; }

start_program r
shot title_r "$yellow $green" "$cyan"
kill -TERM "$program_pid"
wait_exit
[ "$status" = 0 ] || fail "SIGTERM: exit $status, wanted 0"
# The bell is a tone: a missing QTH.DTA rings it just before the end; the
# sound goes to a file (SDL's disk driver) and must not be silence.
LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/bell.raw" start_program R
shot title_bell "$yellow $green" "$cyan"
for key in x x x e e; do xdotool key "$key"; sleep 0.3; done
# The message stays in the window (light red on the screen) until a key.
shot missing_file "$yellow $red" ""
kill -0 "$program_pid" 2>/dev/null || fail "the window closed before the message could be read"
# The title asks for that key, readable for a window manager (UTF-8 in
# _NET_WM_NAME, and in WM_NAME as its UTF-8 text, not bytes taken as Latin-1).
for _ in $(seq 50); do
  titles=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME WM_NAME)
  [ "$(grep -cF 'PALLOKE — paina näppäintä' <<<"$titles")" = 2 ] && break
  sleep 0.1
done
[ "$(grep -cF 'PALLOKE — paina näppäintä' <<<"$titles")" = 2 ] || fail "the last screen's window titles: $titles"
xdotool key space
wait_exit
[ "$status" = 0 ] || fail "the missing-file end: exit $status, wanted 0"
[ -s "$work/bell.raw" ] || fail "the bell opened no sound"
loud=$(od -An -v -td2 -w2 "$work/bell.raw" | awk '$1 > 3000 || $1 < -3000' | wc -l)
echo "bell: $loud loud samples"; [ "$loud" -gt 1000 ] || fail "the bell is (nearly) silent: $loud loud samples"

# The X server going away ends the program (it must not hang or spin).
start_program r
shot title_gone "$yellow" ""
stop_xvfb
program_ends 50 || fail "the program still runs 5 s after the X server ended (CPU ticks $(cpu_ticks "$program_pid"))"
echo "ok: the window shows the screens and ends with 0 when closed"
