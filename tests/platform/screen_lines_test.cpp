/*
 * Checks how CP437 screen cells become terminal text: the whole screen as lines in UTF-8 or plain
 * ASCII, and single codes as a line-drawing glyph with an ASCII substitute.
 */
#include <gtest/gtest.h>

#include "common/cp437.h"
#include "platform/pc.h"
#include "platform/backends/screen_lines.h"
#include "platform/backends/terminal_glyphs.h"
#include "tests/support/headless_fixture.h"

TEST(ScreenText, RowsDownToTheLastTextWithoutTrailingBlanks) {
  ResetHeadlessPc();
  TextColor(14);
  ClrScr();
  // A cleared screen gives an empty string, not a newline for each row.
  EXPECT_EQ("", ScreenTextLines(true));
  GotoXY(10, 3);
  ConWrite(Cp437("Tiedosto QTH.DTA puuttuu ä"));
  // Blanks before a character are kept, so column 80 comes after 79 spaces. Writing in the last
  // column must not add another row to the text.
  GotoXY(80, 4);
  ConWrite("\x01");  // a PC glyph in the last column
  EXPECT_EQ("\n\n         Tiedosto QTH.DTA puuttuu ä\n" + std::string(79, ' ') + "☺\n", ScreenTextLines(true));
  // Without UTF-8 each character is its nearest ASCII.
  EXPECT_EQ("\n\n         Tiedosto QTH.DTA puuttuu a\n" + std::string(79, ' ') + "o\n", ScreenTextLines(false));
}

TEST(TerminalGlyphs, BoxLinesFromTheLineSetAndLettersAsTheirNearestAscii) {
  const struct {
    uint8_t Code;
    LineGlyph Glyph;
    char Ascii;
  } cases[] = {
      {0xC4, LineGlyph::Horizontal, '-'}, {0xB3, LineGlyph::Vertical, '|'},  {0xCD, LineGlyph::Horizontal, '-'},
      {0xBA, LineGlyph::Vertical, '|'},   {0xDA, LineGlyph::UpperLeft, '+'}, {0xBC, LineGlyph::LowerRight, '+'},
      {0xC3, LineGlyph::TeeRight, '+'},   {0xB4, LineGlyph::TeeLeft, '+'},   {0xC5, LineGlyph::Cross, '+'},
      {0xDB, LineGlyph::Block, '#'},      {0xB1, LineGlyph::Shade, '#'},     {0xF8, LineGlyph::Degree, 'o'},
      {0x84, LineGlyph::None, 'a'},       {0x8E, LineGlyph::None, 'A'},      {0x94, LineGlyph::None, 'o'},
      {0x99, LineGlyph::None, 'O'},       {0x86, LineGlyph::None, 'a'},      {0x8F, LineGlyph::None, 'A'},
      {0x82, LineGlyph::None, 'e'},       {'K', LineGlyph::None, 'K'},       {0x00, LineGlyph::None, ' '},
      {0x1A, LineGlyph::None, '>'},       {0xFF, LineGlyph::None, ' '},
  };
  // Codes with LineGlyph::None, such as the letters, have only their ASCII form to show. For a tee
  // the name tells where the branch points: 0xC3 has it on the right.
  for (const auto& c : cases) {
    EXPECT_EQ(c.Glyph, Cp437LineGlyph(c.Code)) << int(c.Code);
    EXPECT_EQ(c.Ascii, Cp437NearestAscii(c.Code)) << int(c.Code);
  }
  // Every code shows as a printable ASCII character.
  for (int code = 0; code < 256; ++code) {
    // A control character sent to a terminal could move the cursor, so codes below 32 need a
    // substitute as well.
    const char c = Cp437NearestAscii(static_cast<uint8_t>(code));
    EXPECT_TRUE(c >= 32 && c < 127) << code;
  }
}
