// The graphics screen in the terminal: character art with the text kept as
// text, and the choice of picture kind.
#include <gtest/gtest.h>

#include "platform/backends/tty_graphics_mode.h"
#include "platform/backends/tty_symbols.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

namespace {

constexpr int kAnsiBlue = 4, kAnsiLightGreen = 10, kAnsiWhite = 15;

// A VGA map-like screen: blue paper, a block of land, a line of text.
void OpenMapScreen() {
  ResetHeadlessPc();
  Pc.DetectedAdapter = Adapter::Vga;
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  ASSERT_TRUE(InitGraph(driver, mode, ""));
  SetBkColor(kBlue);
  SetColor(kLightGreen);
  for (int y = 100; y < 200; ++y) Line(320, y, 479, y);
  TextColor(kWhite);
  GotoXY(6, 17);
  ConWrite("KOHDE:");
}

std::string RowCharacters(const SymbolPicture& picture, int row, int from, int count) {
  std::string text;
  for (int column = from; column < from + count; ++column) {
    const char32_t c = picture.Cell(column, row).Character;
    text += c < 0x80 ? static_cast<char>(c) : '#';
  }
  return text;
}

}  // namespace

TEST(TerminalSymbols, TextCellsStayTextAndSolidAreasAreBlanksInTheirColour) {
  OpenMapScreen();
  SymbolPicture picture(SymbolColours::Ansi16, true, true);
  picture.Layout(80, 30, 8, 16);
  ASSERT_EQ(80, picture.Columns());
  ASSERT_EQ(30, picture.Rows());
  int first = -1, end = -1;
  picture.Update(true, first, end);
  EXPECT_EQ(0, first);
  EXPECT_EQ(30, end);
  EXPECT_EQ("KOHDE:", RowCharacters(picture, 16, 5, 6));
  EXPECT_EQ(kAnsiWhite, picture.Cell(5, 16).Foreground);
  EXPECT_EQ(kAnsiBlue, picture.Cell(5, 16).Background);
  const SymbolCell& ocean = picture.Cell(2, 2);
  EXPECT_EQ(U' ', ocean.Character);
  EXPECT_EQ(kAnsiBlue, ocean.Background);
  const SymbolCell& land = picture.Cell(50, 8);
  EXPECT_EQ(U' ', land.Character);
  EXPECT_EQ(kAnsiLightGreen, land.Background);
  CloseGraph();
}
