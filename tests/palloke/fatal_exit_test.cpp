// The exits of PALLOKE when it cannot go on: each screen's rows, colours
// and cursor at the end, and exit code 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "palloke/program_state.h"
#include "palloke/dialog/fatal_exit.h"
#include "platform/pc.h"
#include "tests/support/headless_fixture.h"

namespace {

// Runs in the child of a death test at its exit.
void PrintExitScreen() {
  std::fprintf(stderr, "r12=[%s] r14=[%s] a12=%d a14=%d at=%d,%d\n", RowText(12).c_str(), RowText(14).c_str(),
               AttributeAt(10, 12), AttributeAt(10, 14), WhereX(), WhereY());
}

// The row as a pattern: the text, then blanks to the end of the row.
std::string Row(const std::string& text) {
  std::string pattern;
  for (const char c : text) {
    if (std::string(".()[]*+?").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + " *";
}

}  // namespace

TEST(FatalExitDeathTest, EachScreenItsRowsColoursAndCursor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    std::function<void()> exit;
    std::string row12, row14;
    int attribute12, attribute14;  // of column 10: red message, yellow advice, or the cleared cells
  };
  const std::string blank = " {80}";
  const Case cases[] = {
      {"missing file",
       [] {
         State.MissingFileName.Assign("QTH.DTA");
         State.MissingFileAdvice.Assign("PAIKAT.COM");
         MissingFileExit();
       },
       Row("         Tiedosto QTH.DTA puuttuu tai on virheellinen"), Row("         Käytä ohjelmaa PAIKAT.COM"),
       kLightRed, kYellow},
      // Written with the one-character output: the cells keep the cleared colour.
      {"place file", [] { PlaceFileMissingExit("QRAU.DTA"); }, Row("         Tiedosto QRAU.DTA puuttuu"), blank,
       kLightGray, kLightGray},
      {"map file", [] { MapFileMissingExit(); }, Row("         Karttatiedosto KARPISTE.DTA puuttuu"), blank,
       kLightRed, kLightGray},
      {"no graphics", [] { GraphicsUnavailableExit(); },
       Row("         Grafiikkanäyttöä ei voitu avata, joten karttaa ei voi näyttää."),
       Row("         Käynnistä ohjelma ikkunaan (graafinen työpöytä)."), kLightRed, kYellow},
  };
  for (const Case& c : cases) {
    const std::string expected = "r12=\\[" + c.row12 + "\\] r14=\\[" + c.row14 + "\\] a12=" +
                                 std::to_string(c.attribute12) + " a14=" + std::to_string(c.attribute14) +
                                 " at=1,24";
    EXPECT_EXIT(
        {
          ResetHeadlessPc();
          State = ProgramState{};
          TextColor(kLightGray);
          std::atexit(PrintExitScreen);
          c.exit();
        },
        testing::ExitedWithCode(0), expected)
        << c.name;
  }
}

TEST(FatalExitDeathTest, UnusableAdapterLinesFromTheCursor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ResetHeadlessPc();
        GotoXY(1, 8);
        std::atexit([] {
          std::fprintf(stderr, "r8=[%s] r12=[%s] at=%d,%d\n", RowText(8).c_str(), RowText(12).c_str(), WhereX(),
                       WhereY());
        });
        UnusableAdapterExit();
      },
      testing::ExitedWithCode(0),
      "r8=\\[Ohjelma ei ole pystynyt tunnistamaan mikrosi grafiikkaa. +\\] "
      "r12=\\[    Ohjelma RATAMIKO todennäköisesti toimii. Käytä sen lisänä apuoh- +\\] at=79,24");
}
