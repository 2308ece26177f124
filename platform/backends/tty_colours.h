// PC colours as curses shows them, shared by the text cells and the
// graphics screen's character art in the terminal.
#pragma once
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

// PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, grey) in
// curses' order.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kGreyOnBlack = 7 * 8;

// Pair fg * 8 + bg, with pair 0 (the default) as grey on black, the PC's
// usual colour, and black on black in grey on black's place: 64 pairs do
// for 8 colours, 128 for 16.
inline short PcColourPair(int foreground, int background) {
  const int pair = foreground * 8 + background;
  if (pair == kGreyOnBlack) return 0;
  if (pair == 0) return kGreyOnBlack;
  return static_cast<short>(pair);
}

struct CursesLook {
  attr_t Attributes = A_NORMAL;
  short Pair = 0;
};

// The look of PC colours `foreground` (0-15) on `background` (0-7) with the
// pairs above: `colours` when the pairs are set up, `bright` when the
// terminal has 16 foreground colours (else bold stands for bright).
inline CursesLook PcColourLook(int foreground, int background, bool colours, bool bright) {
  CursesLook look;
  if (colours) {
    look.Pair = PcColourPair(bright ? foreground : foreground & 7, background);
    if (!bright && foreground >= 8) look.Attributes |= A_BOLD;
  } else {
    if (foreground >= 8) look.Attributes |= A_BOLD;
    if (background != 0) look.Attributes |= A_REVERSE;
  }
  return look;
}
