// CP437 bitmap glyphs at 8x16, 8x14 and 8x8 (one byte a pixel row, bit 7
// leftmost).
#pragma once
#include <cstdint>

extern const uint8_t kFont8x16[256 * 16];
extern const uint8_t kFont8x14[256 * 14];
extern const uint8_t kFont8x8[256 * 8];

// The glyph of `code` for cells of `cellRows` rows (16, 14 or 8).
inline const uint8_t* FontGlyph(uint8_t code, int cellRows) {
  if (cellRows >= 16) return kFont8x16 + code * 16;
  if (cellRows >= 14) return kFont8x14 + code * 14;
  return kFont8x8 + code * 8;
}
