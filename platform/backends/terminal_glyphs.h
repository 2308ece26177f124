// What a terminal without UTF-8 shows for the PC's characters: the box
// lines and a few signs from the terminal's own line-drawing set, the
// other characters as their nearest ASCII.
#pragma once
#include <cstdint>

// The pieces of the line-drawing set (the VT100 one that terminfo's
// alternate character set names). Double lines are drawn as single ones.
enum class LineGlyph {
  None,
  Horizontal,
  Vertical,
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  TeeRight,  // a vertical line with a branch to the right (CP437 0xC3)
  TeeLeft,   // ... to the left (0xB4)
  TeeDown,   // a horizontal line with a branch down (0xC2)
  TeeUp,     // ... up (0xC1)
  Cross,
  Block,
  Shade,
  Degree,
  PlusMinus,
  LessEqual,
  GreaterEqual,
  Pi,
  Pound,
  Bullet,
  Diamond,
};

// The piece that draws a CP437 code, or None.
LineGlyph Cp437LineGlyph(uint8_t code);
// The nearest ASCII character of a CP437 code (ä gives a, Ö gives O, a box
// line - | or +); codes 32 to 126 are themselves, 0 is a blank.
char Cp437NearestAscii(uint8_t code);
