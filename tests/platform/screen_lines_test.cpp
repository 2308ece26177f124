#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/cp437.h"
#include "platform/backends/screen_lines.h"
#include "platform/backends/terminal_glyphs.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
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

// A terminal lower than 25 rows: empty rows go first, the lowest first,
// then the rows above the last; the last row (a turn's messages) and the
// cursor's row stay.
TEST(ScreenText, ALowTerminalKeepsTheLastRowAndTheCursorsRow) {
  const auto rowsBut = [](std::initializer_list<int> left) {
    std::vector<int> rows;
    for (int row = 1; row <= kScreenRows; ++row)
      if (std::find(left.begin(), left.end(), row) == left.end()) rows.push_back(row);
    return rows;
  };
  struct Case {
    std::vector<int> TextRows;
    int Lines, CursorRow;
    std::vector<int> Want;
  };
  std::vector<int> allRows;
  for (int row = 1; row <= kScreenRows; ++row) allRows.push_back(row);
  const Case cases[] = {
      {{1, 2, 25}, 25, 1, allRows},
      {{1, 2, 25}, 40, 1, allRows},
      {{1, 2, 25}, 24, 1, rowsBut({24})},
      {{1, 2, 25}, 24, 24, rowsBut({23})},  // the cursor waits on row 24
      {{1, 2, 25}, 22, 1, rowsBut({22, 23, 24})},
      {allRows, 24, 25, rowsBut({24})},  // no empty row: the one above the last
      {allRows, 23, 24, rowsBut({22, 23})},
      {{3, 25}, 1, 25, {25}},
  };
  for (const Case& c : cases) {
    ResetHeadlessPc();
    ClrScr();
    for (int row : c.TextRows) {
      GotoXY(1, row);
      ConWrite("x");
    }
    EXPECT_EQ(c.Want, FittedTextRows(c.Lines, c.CursorRow)) << c.Lines << " lines, cursor " << c.CursorRow;
  }
  // A blank row in colour is no empty row.
  ResetHeadlessPc();
  ClrScr();
  Pc.Text.Attributes[23][0] = 0x17;
  GotoXY(1, 25);
  ConWrite("x");
  EXPECT_EQ(rowsBut({23}), FittedTextRows(24, 1));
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
