/*
 * Checks the emulated PC's text screen, number entry, keyboard, key scripts and graphics by
 * running them in-process. The PC is shared global state, so the tests that use it begin with
 * ResetHeadlessPc. Keys are queued before the read that consumes them, and results are then taken
 * from the screen cells, the cursor and the bell count. The two parser tests work on plain strings
 * and need no PC.
 */
#include <gtest/gtest.h>

#include "platform/backends/key_script.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

TEST(TextScreen, ConsoleWriteColoursAndBlink) {
  ResetHeadlessPc();
  TextColor(14);
  ClrScr();
  GotoXY(76, 25);
  TextColor(28);  // light red, blinking
  ConWrite("VALI");
  EXPECT_EQ("VALI", TextAt(76, 25, 4));
  // 28 is 16 + 12: the 16 asks for blinking and lands in bit 7 of the attribute, giving 0x80 +
  // 0x0C = 0x8C.
  EXPECT_EQ(0x8C, AttributeAt(76, 25));
  EXPECT_EQ(0x0E, AttributeAt(75, 25));
  EXPECT_EQ(80, WhereX());  // no scroll at the last cell written
  EXPECT_EQ(25, WhereY());
}

TEST(TextScreen, OperatingSystemOutputKeepsTheCellColour) {
  ResetHeadlessPc();
  TextColor(11);
  ClrScr();
  TextColor(14);
  GotoXY(3, 10);
  DosWriteChar('A');
  // The cell keeps colour 11 from ClrScr, although 14 is current by now.
  EXPECT_EQ(0x0B, AttributeAt(3, 10));
  EXPECT_EQ(4, WhereX());
}

TEST(TextScreen, ClearToEndOfLineAndScroll) {
  ResetHeadlessPc();
  GotoXY(1, 1);
  ConWrite("first row");
  GotoXY(6, 1);
  ClrEol();
  EXPECT_EQ("first", RowText(1).substr(0, 5));
  EXPECT_EQ(std::string(75, ' '), RowText(1).substr(5));
  EXPECT_EQ(6, WhereX());
  GotoXY(1, 25);
  // The line end on row 25 scrolls the screen up, which leaves the text on row 24 and the cursor
  // on 25.
  ConWriteLn("bottom");
  EXPECT_EQ("bottom", RowText(24).substr(0, 6));
  EXPECT_EQ(25, WhereY());
}

TEST(ConsoleRead, NumbersCommasAndRefusal) {
  struct Case { const char* line; bool ok; double value; };
  const Case cases[] = {
      {"60,5", true, 60.5}, {" -12.25 ", true, -12.25}, {"1e3", true, 1000},
      {"abc", false, 0},    {"", true, 0},              {"7 kg", true, 7},
      {"+.5", true, 0.5},   {"1e", true, 1},            {"99999", false, 0},
      {"a95", false, 0},    {"  ", true, 0},            {"-", false, 0},
      {". ", false, 0},
  };
  for (const auto& c : cases) {
    double value = -1;
    // The .9 in the bounds admits fractions that cut down to -32768..32767, such as 32767.5.
    EXPECT_EQ(c.ok, ParseNumberLine(c.line, -32768.9, 32767.9, value)) << c.line;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(c.value, value) << c.line;
    }
  }
  double value = 0;
  EXPECT_FALSE(ParseNumberLine("1e999", -1e38, 1e38, value));
}

TEST(ConsoleRead, EchoBackspaceAndBellOnOverflow) {
  ResetHeadlessPc();
  GotoXY(5, 3);
  QueueKeys("12x{Bs}{Bs}3.9{Enter}");
  // The backspaces take off x and 2, leaving 1; 3.9 makes it 13.9, which is cut, not rounded, to
  // 13.
  EXPECT_EQ(13, ReadInteger());
  EXPECT_EQ("13.9 ", TextAt(5, 3, 5));
  EXPECT_EQ(4, WhereY());
  GotoXY(1, 5);
  // 40000 is above 32767 and rings the bell; five backspaces, one a digit, make sure the line is
  // empty before -7.
  QueueKeys("40000{Enter}{Bs}{Bs}{Bs}{Bs}{Bs}-7{Enter}");
  EXPECT_EQ(-7, ReadInteger());
  EXPECT_EQ(1, BellCount());
}

TEST(ConsoleRead, TextWithoutANumberIsWipedAndAskedAgain) {
  ResetHeadlessPc();
  GotoXY(5, 3);
  QueueKeys("abc{Enter}12{Enter}");
  EXPECT_EQ(12, ReadInteger());
  EXPECT_EQ(1, BellCount());
  // Typing 12 covers only a and b, so the blank in column 7 shows that the c was wiped.
  EXPECT_EQ("12   ", TextAt(5, 3, 5));
}

TEST(ConsoleRead, EmptyLineTakesTheGivenValueAsIfTyped) {
  ResetHeadlessPc();
  GotoXY(5, 3);
  QueueKeys("{Enter}");
  EXPECT_EQ(-5, ReadIntegerOr(-5));
  EXPECT_EQ("-5 ", TextAt(5, 3, 3));
  GotoXY(5, 6);
  QueueKeys("7{Enter}");
  EXPECT_EQ(7, ReadIntegerOr(10));  // a typed number wins
  EXPECT_EQ(0, BellCount());
}

TEST(Keyboard, ExtendedKeysAndVirtualDelay) {
  ResetHeadlessPc();
  QueueKeys("{F10}a");
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(0, ReadKey());
  EXPECT_EQ(kScanF10, ReadKey());
  EXPECT_EQ('a', ReadKey());
  const auto before = VirtualMs();
  Delay(3000);
  EXPECT_EQ(before + 3000, VirtualMs());
}

TEST(KeyScript, TokensAndLiterals) {
  std::string unknownToken;
  // Six tokens: the UTF-8 pair C3 A4 becomes the single code 0x84, the newline yields nothing, and
  // parsing ends at {Entr}, so there is no y.
  const auto tokens = ParseKeyScript("K\xC3\xA4{Enter}\n{wait 250}{dump a1}x{Entr}y", &unknownToken);
  ASSERT_EQ(6u, tokens.size());
  EXPECT_EQ('K', tokens[0].Codes[0]);
  EXPECT_EQ(0x84, tokens[1].Codes[0]);
  EXPECT_EQ(13, tokens[2].Codes[0]);
  EXPECT_EQ(ScriptToken::Wait, tokens[3].TokenKind);
  EXPECT_EQ(250, tokens[3].WaitMs);
  EXPECT_EQ(ScriptToken::Dump, tokens[4].TokenKind);
  EXPECT_EQ("a1", tokens[4].DumpName);
  EXPECT_EQ('x', tokens[5].Codes[0]);
  EXPECT_EQ("{Entr}", unknownToken);
  // An unknown or unsafe token stops the script; a lone '{' is a key.
  for (const char* script : {"ab{Entr}c", "{dump ../x}", "{wait -1}"}) {
    // Without this, a name left from the script before would let the check pass.
    unknownToken.clear();
    ParseKeyScript(script, &unknownToken);
    EXPECT_NE("", unknownToken) << script;
  }
  unknownToken.clear();
  const auto lone = ParseKeyScript("a{b", &unknownToken);
  EXPECT_EQ("", unknownToken);
  ASSERT_EQ(3u, lone.size());
  EXPECT_EQ('{', lone[1].Codes[0]);
}

TEST(Graphics, LineEndsClipAndGetPixel) {
  ResetHeadlessPc();
  int driver = 0, mode = 0;
  // Must follow the reset, which selects VGA, and precede the detection.
  Pc.DetectedAdapter = Adapter::Ega;
  DetectGraph(driver, mode);
  ASSERT_EQ(kDriverEga, driver);
  ASSERT_TRUE(InitGraph(driver, mode, ""));
  SetColor(12);
  Line(10, 340, 10, 360);  // reaches below the EGA screen: the rest is dropped
  EXPECT_EQ(12, GetPixel(10, 340));
  EXPECT_EQ(12, GetPixel(10, 349));
  Line(5, 5, 8, 5);
  EXPECT_EQ(12, GetPixel(5, 5));
  EXPECT_EQ(12, GetPixel(8, 5));
  EXPECT_EQ(0, GetPixel(9, 5));
  PutPixel(-1, 0, 3);
  PutPixel(639, 0, 10);
  EXPECT_EQ(10, GetPixel(639, 0));
  EXPECT_EQ(14, CellHeight());
  // Characters are drawn opaque in their 8 x 14 cell.
  GotoXY(1, 1);
  DosWriteChar('\xDB');  // full block
  EXPECT_EQ(15, GetPixel(0, 0));
  EXPECT_EQ(15, GetPixel(7, 13));
  CloseGraph();
}
