// The CP437 glyph arrays: unchanged since they were generated, and the
// glyphs the screens rely on look as they should.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/font.h"

namespace {
uint32_t Fnv1a(const uint8_t* bytes, int count) {
  uint32_t hash = 2166136261u;
  for (int i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  return hash;
}
int InkRows(uint8_t code, int cellRows) {
  const uint8_t* glyph = FontGlyph(code, cellRows);
  int rows = 0;
  for (int y = 0; y < cellRows; ++y) rows += glyph[y] != 0;
  return rows;
}
}  // namespace

TEST(Font, ArraysKeepTheirChecksums) {
  EXPECT_EQ(0xee2d3e9cu, Fnv1a(kFont8x16, 256 * 16));
  EXPECT_EQ(0xfeb99a07u, Fnv1a(kFont8x14, 256 * 14));
  EXPECT_EQ(0x70554decu, Fnv1a(kFont8x8, 256 * 8));
}

TEST(Font, BlankFullBlockAndFinnishLetters) {
  for (int rows : {16, 14, 8}) {
    EXPECT_EQ(0, InkRows(' ', rows)) << rows;
    EXPECT_EQ(rows, InkRows(0xDB, rows)) << rows;  // full block
    for (uint8_t letter : {uint8_t{'A'}, uint8_t{0x84}, uint8_t{0x94}, uint8_t{0x8E}, uint8_t{0x9B}})
      EXPECT_GT(InkRows(letter, rows), 3) << rows << " " << int{letter};
    // ä is a with two dots: it differs from a, and so does Ä from A.
    bool differs = false, upperDiffers = false;
    for (int y = 0; y < rows; ++y) {
      differs |= FontGlyph('a', rows)[y] != FontGlyph(0x84, rows)[y];
      upperDiffers |= FontGlyph('A', rows)[y] != FontGlyph(0x8E, rows)[y];
    }
    EXPECT_TRUE(differs && upperDiffers) << rows;
  }
}
