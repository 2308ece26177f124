#include <gtest/gtest.h>

#include "common/cp437.h"
#include "platform/pc.h"
#include "platform/backends/screen_lines.h"
#include "tests/support/headless_fixture.h"

TEST(ScreenText, RowsDownToTheLastTextWithoutTrailingBlanks) {
  ResetHeadlessPc();
  TextColor(14);
  ClrScr();
  EXPECT_EQ("", ScreenTextLines(true));
  GotoXY(10, 3);
  ConWrite(Cp437("Tiedosto QTH.DTA puuttuu ä"));
  GotoXY(80, 4);
  ConWrite("\x01");  // a PC glyph in the last column
  EXPECT_EQ("\n\n         Tiedosto QTH.DTA puuttuu ä\n" + std::string(79, ' ') + "☺\n", ScreenTextLines(true));
  EXPECT_EQ("\n\n         Tiedosto QTH.DTA puuttuu ?\n" + std::string(79, ' ') + "?\n", ScreenTextLines(false));
}
