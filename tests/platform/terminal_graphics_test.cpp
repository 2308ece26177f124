// The graphics screen in the terminal: character art with the text kept as
// text, and the choice of picture kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/backends/tty_graphics_mode.h"
#include "platform/backends/tty_symbols.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

namespace {

// Terminal colour numbers, not the PC's: the red and blue bits change places, so the PC's blue, 1,
// is 4 here, while light green and white stay 10 and 15.
constexpr int kAnsiBlue = 4, kAnsiLightGreen = 10, kAnsiWhite = 15;

// A VGA map-like screen: blue paper, a block of land, a line of text.
void OpenMapScreen() {
  ResetHeadlessPc();
  // Set after the reset and before DetectGraph, which picks the driver and mode for this adapter.
  Pc.DetectedAdapter = Adapter::Vga;
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  ASSERT_TRUE(InitGraph(driver, mode, ""));
  SetBkColor(kBlue);
  SetColor(kLightGreen);
  // The land covers x 320 to 479 and y 100 to 199. In cells of 8 by 16 dots that is columns 40 to
  // 59, and rows 7 to 11 are filled from top to bottom.
  for (int y = 100; y < 200; ++y) Line(320, y, 479, y);
  TextColor(kWhite);
  // GotoXY counts from 1 and Cell from 0, so the K is at Cell(5, 16).
  GotoXY(6, 17);
  ConWrite("KOHDE:");
}

std::string RowCharacters(const SymbolPicture& picture, int row, int from, int count) {
  std::string text;
  for (int column = from; column < from + count; ++column) {
    const char32_t c = picture.Cell(column, row).Character;
    // Each cell gives exactly one char, with # for anything outside ASCII, so a position in the
    // string is also a distance in columns.
    text += c < 0x80 ? static_cast<char>(c) : '#';
  }
  return text;
}

}  // namespace

TEST(TerminalSymbols, TextCellsStayTextAndSolidAreasAreBlanksInTheirColour) {
  OpenMapScreen();
  // The first flag says whether the terminal's font has sextants, the second whether it shows
  // Unicode at all.
  SymbolPicture picture(SymbolColours::Ansi16, true, true);
  picture.Layout(80, 30, 8, 16);
  ASSERT_EQ(80, picture.Columns());
  ASSERT_EQ(30, picture.Rows());
  std::vector<int> changed;
  // With true every row is converted and listed, whether it changed or not; with false only the
  // changed ones are.
  picture.Update(true, changed);
  EXPECT_EQ(30u, changed.size());
  EXPECT_EQ("KOHDE:", RowCharacters(picture, 16, 5, 6));
  EXPECT_EQ(kAnsiWhite, picture.Cell(5, 16).Foreground);
  EXPECT_EQ(kAnsiBlue, picture.Cell(5, 16).Background);
  const SymbolCell& ocean = picture.Cell(2, 2);
  // A solid area is a space whose background carries the colour, so the background is what has to
  // be checked.
  EXPECT_EQ(U' ', ocean.Character);
  EXPECT_EQ(kAnsiBlue, ocean.Background);
  const SymbolCell& land = picture.Cell(50, 8);
  EXPECT_EQ(U' ', land.Character);
  EXPECT_EQ(kAnsiLightGreen, land.Background);
  CloseGraph();
}

TEST(TerminalSymbols, AMarkerHidesTheTextUnderItAStrayDotDoesNot) {
  OpenMapScreen();
  PutPixel(5 * 8 + 1, 16 * 16 + 15, kLightRed);  // one dot at the foot of the K
  SetColor(kLightRed);
  // From corner to corner of the cell at column 6, row 16, so the stroke covers enough of the O
  // for the drawing to win over the letter.
  Line(6 * 8, 16 * 16, 6 * 8 + 7, 16 * 16 + 15);  // a stroke through the O
  SymbolPicture picture(SymbolColours::Ansi16, true, true);
  picture.Layout(80, 30, 8, 16);
  std::vector<int> changed;
  picture.Update(true, changed);
  EXPECT_EQ(U'K', picture.Cell(5, 16).Character);
  EXPECT_NE(U'O', picture.Cell(6, 16).Character);
  EXPECT_EQ("HDE:", RowCharacters(picture, 16, 7, 4));
  CloseGraph();
}

TEST(TerminalSymbols, OnlyTheRowsOfAChangeAreConvertedAgain) {
  OpenMapScreen();
  SymbolPicture picture(SymbolColours::Indexed256, true, true);
  picture.Layout(80, 30, 8, 16);
  std::vector<int> changed;
  picture.Update(true, changed);
  picture.Update(false, changed);
  EXPECT_TRUE(changed.empty()) << "nothing changed";
  SetColor(kWhite);
  // These dots are at x 96 to 103 and y 80 to 87, inside the one cell at column 12, row 5, so row
  // 5 alone is expected.
  for (int y = 5 * 16; y < 5 * 16 + 8; ++y) Line(96, y, 103, y);
  picture.Update(false, changed);
  EXPECT_EQ(std::vector<int>{5}, changed);
  GotoXY(1, 20);
  ConWrite("x");
  picture.Update(false, changed);
  EXPECT_EQ(std::vector<int>{19}, changed);
  EXPECT_EQ(U'x', picture.Cell(0, 19).Character);
  CloseGraph();
}

TEST(TerminalSymbols, ThePictureIsTheLargest4To3AreaThatFits) {
  struct Case {
    Adapter ScreenAdapter;
    int Columns, Lines, CellWidth, CellHeight;
    int WantPictureColumns, WantRows;
  };
  // At 120x40 with 8x16 cells the height is 640 dots, which allows 853 in width: 106 whole
  // columns. Where the width is the limit, 170 columns are 1360 dots and allow 1020 in height,
  // 63.75 rows, and the picture takes 64.
  const Case cases[] = {
      {Adapter::Vga, 80, 30, 8, 16, 80, 30},    // one cell a text cell
      {Adapter::Vga, 80, 24, 8, 16, 64, 24},    // a low terminal: all of it, narrower
      {Adapter::Vga, 120, 40, 8, 16, 106, 40},  // not only whole multiples
      {Adapter::Vga, 200, 60, 8, 16, 160, 60},
      {Adapter::Vga, 170, 70, 8, 16, 170, 64},   // the width is the limit
      {Adapter::Vga, 120, 40, 10, 20, 106, 40},  // the cells' own shape
      {Adapter::Vga, 120, 40, 9, 16, 94, 40},
      {Adapter::Ega, 80, 30, 8, 16, 80, 30},  // the EGA's screen is 4:3 too
      {Adapter::Cga, 100, 50, 8, 16, 100, 38},
      {Adapter::Cga, 2000, 1000, 8, 16, 533, 200},  // never more cells than pixels
      {Adapter::Vga, 1, 1, 8, 16, 1, 1},
  };
  for (const Case& c : cases) {
    ResetHeadlessPc();
    Pc.DetectedAdapter = c.ScreenAdapter;
    int driver = 0, mode = 0;
    DetectGraph(driver, mode);
    ASSERT_TRUE(InitGraph(driver, mode, ""));
    SymbolPicture picture(SymbolColours::Ansi16Fg8Bg, true, true);
    picture.Layout(c.Columns, c.Lines, c.CellWidth, c.CellHeight);
    const std::string name = std::to_string(c.Columns) + "x" + std::to_string(c.Lines);
    EXPECT_EQ(c.WantPictureColumns, picture.PictureColumns()) << name;
    EXPECT_EQ(c.WantRows, picture.Rows()) << name;
    // The grid can be wider than the picture: at 80x24 the picture has 64 columns but the grid at
    // least 80. The bound stops growing at four screen widths.
    EXPECT_GE(picture.Columns(), std::min(c.Columns, 4 * kScreenColumns)) << name;
    std::vector<int> changed;
    picture.Update(true, changed);
    EXPECT_EQ(static_cast<size_t>(c.WantRows), changed.size()) << name;
    CloseGraph();
  }
}

TEST(TerminalGraphicsChoice, FromTheSettingAndTheEnvironment) {
  struct Case {
    std::vector<const char*> Env;
    bool Valid;
    TermGraphics Mode;
    bool Ask;
  };
  // An explicit setting other than auto wins over the terminal's name. Under tmux or screen the
  // answer is symbols without asking, even when TERM names kitty. The two Konsole cases show that
  // its version counts: 230401 gives sixel, 210800 leaves the question to the terminal.
  const Case cases[] = {
      {{"TERM=xterm-256color"}, true, TermGraphics::Symbols, true},
      {{"TERM=xterm-kitty"}, true, TermGraphics::Kitty, false},
      {{"TERM=xterm-256color", "KITTY_WINDOW_ID=3"}, true, TermGraphics::Kitty, false},
      {{"TERM=xterm-ghostty"}, true, TermGraphics::Kitty, false},
      {{"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, true, TermGraphics::Iterm2, false},
      {{"TERM=xterm-256color", "WEZTERM_PANE=0"}, true, TermGraphics::Sixel, false},
      {{"TERM=foot"}, true, TermGraphics::Sixel, false},
      {{"TERM=mlterm"}, true, TermGraphics::Sixel, false},
      {{"TERM=xterm-256color", "KONSOLE_VERSION=230401"}, true, TermGraphics::Sixel, false},
      {{"TERM=xterm-256color", "KONSOLE_VERSION=210800"}, true, TermGraphics::Symbols, true},
      {{"TERM=xterm-kitty", "TMUX=/tmp/tmux-0/default,1,0"}, true, TermGraphics::Symbols, false},
      {{"TERM=screen-256color"}, true, TermGraphics::Symbols, false},
      {{"TERM=linux"}, true, TermGraphics::Symbols, false},
      {{"TERM=xterm-kitty", "PC_TERM_GRAPHICS=symbols"}, true, TermGraphics::Symbols, false},
      {{"TERM=screen", "PC_TERM_GRAPHICS=sixel"}, true, TermGraphics::Sixel, false},
      {{"TERM=xterm", "PC_TERM_GRAPHICS=iterm2"}, true, TermGraphics::Iterm2, false},
      {{"TERM=xterm", "PC_TERM_GRAPHICS=auto"}, true, TermGraphics::Symbols, true},
      {{"TERM=xterm", "PC_TERM_GRAPHICS=ascii"}, false, TermGraphics::Symbols, false},
  };
  for (const Case& c : cases) {
    std::vector<const char*> env = c.Env;
    // The list has to end in a null pointer, like the environment of a process.
    env.push_back(nullptr);
    TermGraphicsChoice choice;
    const std::string name = std::string(c.Env[0]) + (c.Env.size() > 1 ? std::string(" ") + c.Env[1] : "");
    std::string setting;
    // The setting is passed apart from the environment, as the text after "PC_TERM_GRAPHICS=",
    // which is 17 characters long. Without such an entry it stays empty.
    for (const char* entry : c.Env)
      if (std::string(entry).rfind("PC_TERM_GRAPHICS=", 0) == 0) setting = std::string(entry).substr(17);
    ASSERT_EQ(c.Valid, ChooseTermGraphics(setting, env.data(), choice)) << name;
    // A refused setting leaves nothing in the choice that a caller may rely on, so it isn't
    // checked.
    if (!c.Valid) continue;
    EXPECT_EQ(c.Mode, choice.Mode) << name;
    EXPECT_EQ(c.Ask, choice.AskTerminal) << name;
  }
}

TEST(TerminalGraphicsChoice, SixelFromTheDeviceAttributes) {
  EXPECT_TRUE(DeviceAttributesListSixel("\033[?62;4;22c"));
  EXPECT_TRUE(DeviceAttributesListSixel("junk\033[?63;1;2;4c"));
  EXPECT_FALSE(DeviceAttributesListSixel("\033[?64;1;2;6;9;15;18;21;22c"));
  EXPECT_FALSE(DeviceAttributesListSixel("\033[?4c"));  // class 4, no features
  // The attributes are compared as whole numbers: 44 must not pass for 4.
  EXPECT_FALSE(DeviceAttributesListSixel("\033[?62;44c"));
  EXPECT_FALSE(DeviceAttributesListSixel("\033[?62;4"));  // not ended
}

TEST(TerminalGraphicsChoice, LargestSixelFromTheTerminalsAnswer) {
  struct Case {
    const char* Reply;
    bool Told;
    int Width, Height;
  };
  // An answer counts only with status 0, the second number, two sizes above zero and the closing
  // S. Another reply may follow it, as in the second case.
  const Case cases[] = {
      {"\033[?2;0;1000;1000S", true, 1000, 1000},
      {"\033[?2;0;4096;2160S\033[?62;4c", true, 4096, 2160},
      {"\033[?62;4c", false, 0, 0},            // only the device attributes: cannot tell
      {"\033[?2;3;0S", false, 0, 0},           // the request failed
      {"\033[?2;0;0;1000S", false, 0, 0},
      {"\033[?2;0;1000S", false, 0, 0},
      {"\033[?2;0;1000;1000", false, 0, 0},    // not ended
  };
  for (const Case& c : cases) {
    // Zeroed for each case, since a refused reply is expected to leave both at 0.
    int width = 0, height = 0;
    // The + 1 skips the escape character, so a failure message prints the reply and doesn't send
    // it to the terminal as a command.
    EXPECT_EQ(c.Told, SixelSizeFromReply(c.Reply, width, height)) << c.Reply + 1;
    EXPECT_EQ(c.Width, width) << c.Reply + 1;
    EXPECT_EQ(c.Height, height) << c.Reply + 1;
  }
}

// The target X as the map draws it (dots two pixels wide, one to two rows
// apart, flipped to the land's colour) on the sea: each cell it crosses
// shows it in the mark's own colour, on the sea, in every colour mode; the
// same strokes erasing it leave the sea. Unmarked dots (a dotted line) are
// no mark.
TEST(TerminalSymbols, AMarkShowsInItsOwnColourUntilErased) {
  struct Case {
    SymbolColours Colours;
    int Magenta, Blue;
  };
  // In the 256-colour cube an index is 16 + 36r + 6g + b: 207 is (5, 1, 5) and 19 is (0, 0, 3),
  // the nearest to FF55FF and 0000AA. The dots are drawn in light green, so the magenta can come
  // only from the kind of mark.
  const Case cases[] = {
      {SymbolColours::Ansi16, 13, kAnsiBlue},
      {SymbolColours::Ansi16Fg8Bg, 13, kAnsiBlue},
      {SymbolColours::Indexed256, 207, 19},
      {SymbolColours::Direct, 0xFF55FF, 0x0000AA},
  };
  for (const Case& c : cases) {
    OpenMapScreen();
    // The strokes cover x 96 to 105 and y 46 to 54, so they cross the cells in columns 12 and 13
    // of rows 2 and 3, the four checked below.
    const int px = 100, py = 50, s = 2;
    const auto drawX = [&](bool drawn) {
      // The object needs its name: it lives until all the dots are put, whereas an unnamed one
      // would be gone at the end of this line.
      const MarkScope mark(MarkKind::kTarget, drawn);
      for (const auto& [dx, dy] :
           {std::pair{-4, -2}, {-2, -1}, {2, 1}, {4, 2}, {4, -2}, {2, -1}, {0, 0}, {-2, 1}, {-4, 2}}) {
        PutPixel(px + dx, py + dy * s, drawn ? kLightGreen : 0);
        PutPixel(px + dx + 1, py + dy * s, drawn ? kLightGreen : 0);
      }
    };
    drawX(true);
    // Put outside any mark scope: single dots in row 2, two to a cell from column 25 on. They are
    // the same green as the mark's dots, so only the marking tells them apart.
    for (int x = 200; x < 300; x += 4) PutPixel(x, 40, kLightGreen);
    SymbolPicture picture(c.Colours, true, true);
    picture.Layout(80, 30, 8, 16);
    std::vector<int> changed;
    picture.Update(true, changed);
    for (int row : {2, 3})
      for (int column : {12, 13}) {
        const SymbolCell& cell = picture.Cell(column, row);
        EXPECT_NE(U' ', cell.Character) << column << "," << row;
        EXPECT_EQ(c.Magenta, cell.Foreground) << column << "," << row;
        EXPECT_EQ(c.Blue, cell.Background) << column << "," << row;
      }
    // (Direct colours keep the tint chafa's scaling gives the dots.)
    for (int column = 25; column < 37 && c.Colours != SymbolColours::Direct; ++column) {
      EXPECT_EQ(U' ', picture.Cell(column, 2).Character) << column;
      EXPECT_EQ(c.Blue, picture.Cell(column, 2).Background) << column;
    }
    // Erasing writes colour 0, the blue paper, over the same dots, with the scope told that the
    // mark is no longer drawn.
    drawX(false);
    picture.Update(false, changed);
    // The dotted line is in row 2 as well but hasn't changed; what brings both rows back is the
    // erased mark.
    EXPECT_EQ((std::vector<int>{2, 3}), changed);
    for (int row : {2, 3})
      for (int column : {12, 13}) {
        EXPECT_EQ(U' ', picture.Cell(column, row).Character) << column << "," << row;
        EXPECT_EQ(c.Blue, picture.Cell(column, row).Background) << column << "," << row;
      }
    CloseGraph();
  }
}

// The Linux console's font has no sextants: a mark's pieces are quadrants
// there (block elements), and a terminal without Unicode shows a mark's
// cells as stars.
TEST(TerminalSymbols, MarksWithoutSextantsAreQuadrantsAndWithoutUnicodeStars) {
  // The Unicode range Block Elements, which has the quadrants; the sextants lie outside it.
  const auto isBlockElement = [](char32_t c) { return c >= U'\u2580' && c <= U'\u259F'; };
  for (const bool unicode : {true, false}) {
    OpenMapScreen();
    {
      const MarkScope mark(MarkKind::kPath, true);
      SetColor(kLightGreen);
      // The stroke runs from column 12, row 3 to column 22, row 6, which gives the bounds of the
      // loops below.
      Line(100, 60, 180, 100);  // a diagonal stroke over the sea
    }
    SymbolPicture picture(SymbolColours::Ansi16Fg8Bg, false, unicode);
    picture.Layout(80, 30, 8, 16);
    std::vector<int> changed;
    picture.Update(true, changed);
    int marked = 0;
    for (int row = 3; row <= 6; ++row)
      for (int column = 12; column <= 22; ++column) {
        const SymbolCell& cell = picture.Cell(column, row);
        // A path mark is white although its line is drawn in light green. Cells the stroke misses
        // are skipped, as the loops cover the whole rectangle around it.
        if (cell.Foreground != kAnsiWhite || cell.Character == U' ') continue;
        ++marked;
        if (unicode) EXPECT_TRUE(isBlockElement(cell.Character)) << column << "," << row;
        else EXPECT_EQ(U'*', cell.Character) << column << "," << row;
        EXPECT_EQ(kAnsiBlue, cell.Background) << column << "," << row;
      }
    // Without this the test would pass if no mark were shown at all. The stroke passes through 11
    // columns, so 10 leaves room for one cell too faintly touched.
    EXPECT_GE(marked, 10) << "unicode " << unicode;
    CloseGraph();
  }
}

// Each row of text on its own grid row, in order, its words whole: where
// the picture has fewer rows than the screen (80x24) and where it is
// larger (120x40: the words spread out to their places on the picture).
TEST(TerminalSymbols, TextRowsKeepTheirWordsAndTheirOrder) {
  struct Case {
    int Columns, Lines;
  };
  for (const Case& c : {Case{80, 24}, Case{120, 40}, Case{80, 30}}) {
    OpenMapScreen();
    const char* rows[] = {"Suunta kohteeseen  51.6", "JA1 / Japan", "AURINKO Nousu UTC 1931",
                          "Antennin ohjaus: valmis"};
    // Rows 1 to 3 are neighbours, which a picture with fewer rows than the screen could push
    // together, and 25 is the last row.
    const int pcRows[] = {1, 2, 3, 25};
    for (int i = 0; i < 4; ++i) {
      GotoXY(3, pcRows[i]);
      ConWrite(rows[i]);
    }
    SymbolPicture picture(SymbolColours::Indexed256, true, true);
    picture.Layout(c.Columns, c.Lines, 8, 16);
    std::vector<int> changed;
    picture.Update(true, changed);
    const std::string name = std::to_string(c.Columns) + "x" + std::to_string(c.Lines);
    std::vector<std::string> found;
    for (int row = 0; row < picture.Rows(); ++row) {
      std::string text;
      for (int column = 0; column < picture.Columns(); ++column) {
        const char32_t ch = picture.Cell(column, row).Character;
        text += ch < 0x80 ? static_cast<char>(ch) : '#';
      }
      // Each text is looked for by its first six characters and its last word, such as "Suunta"
      // and "51.6", since blanks between words may grow. A text found by both in one row is listed
      // once; one that came back after another text would be listed again and fail the comparison.
      for (const char* want : rows)
        for (const std::string word :
             {std::string(want).substr(0, 6), std::string(want).substr(std::string(want).rfind(' ') + 1)})
          if (text.find(word) != std::string::npos && (found.empty() || found.back() != want)) found.push_back(want);
    }
    EXPECT_EQ((std::vector<std::string>(rows, rows + 4)), found) << name;
    // The words as on the screen, whole; spread out only where there is room.
    const auto rowWith = [&](const std::string& word) {
      for (int row = 0; row < picture.Rows(); ++row) {
        std::string text;
        for (int column = 0; column < picture.Columns(); ++column) {
          const char32_t ch = picture.Cell(column, row).Character;
          text += ch < 0x80 ? static_cast<char>(ch) : '#';
        }
        if (text.find(word) != std::string::npos) return text;
      }
      // An empty string when no row has the word, so the searches in it fail too. It is written
      // out as std::string because both returns of the lambda must have the same type.
      return std::string();
    };
    // At 80 columns the text fits just as the screen has it, so whole rows are compared with their
    // blanks, even at 80x24 where the picture is only 64 columns wide.
    if (c.Columns == 80) {
      EXPECT_NE(std::string::npos, rowWith("Antennin ohjaus: valmis").find("Antennin ohjaus: valmis")) << name;
      EXPECT_NE(std::string::npos, rowWith("Suunta").find("Suunta kohteeseen  51.6")) << name;
    } else {
      const std::string row = rowWith("Suunta");
      EXPECT_NE(std::string::npos, row.find("Suunta kohteeseen")) << name;
      // On the screen 51.6 begins 12 places after the start of "kohteeseen", ten letters and two
      // blanks. More than 12 means that the gap has grown with the picture.
      EXPECT_GT(row.find("51.6"), row.find("kohteeseen") + 12) << name << ": " << row;
    }
    CloseGraph();
  }
}
