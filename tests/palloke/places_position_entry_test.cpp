#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/locator.h"
#include "palloke/places/position_entry.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/support/headless_fixture.h"

namespace {
class PositionEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHeadlessPc();
    State = ProgramState{};
    SetConstants();  // prompt rows 10, 12, 14
  }
};

std::string Trimmed(int row) {
  std::string text = RowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}
}  // namespace

TEST_F(PositionEntry, TargetDecimalDegrees) {
  WritePromptAt(1, 14, std::string(60, 'x'));
  QueueKeys("x{F10}d60.17{Enter}190{Enter}");
  const LatLonDeg typed = EnterCoordinates(TargetCoordinates);
  EXPECT_EQ("  Anna sijainti desimaaliluvuin.", Trimmed(10));
  EXPECT_EQ("  Leveys (pohj + etel  -) ? 60.17", Trimmed(12));
  EXPECT_EQ("  Pituus (ita  + lansi -) ? 190", Trimmed(14));
  EXPECT_EQ(60.17, typed.LatDeg);
  EXPECT_EQ(-170, typed.LonDeg);  // wrapped once
  EXPECT_EQ(0, BellCount());
}

TEST_F(PositionEntry, TargetDegMinSecKeepsRowsTwoAndThreeUntilWritten) {
  WritePromptAt(1, 14, std::string(60, 'x'));
  QueueKeys("A60.3015{Enter}-24.5959{Enter}");
  const LatLonDeg typed = EnterCoordinates(TargetCoordinates);
  EXPECT_EQ("  Anna sijainti muodossa aaa.mmss", Trimmed(10));
  EXPECT_EQ("  Leveys (pohj + etel  -) ? 60.3015", Trimmed(12));
  EXPECT_EQ("xxPituus (ita  + lansi -) ? -24.5959" + std::string(24, 'x'), Trimmed(14));
  EXPECT_NEAR(60.5041666667, typed.LatDeg, 1e-9);
  EXPECT_NEAR(-24.9997222222, typed.LonDeg, 1e-9);
}

TEST_F(PositionEntry, TargetLatitudeIsStoredUnchecked) {
  QueueKeys("d95{Enter}{Enter}");  // an empty line reads as 0
  const LatLonDeg typed = EnterCoordinates(TargetCoordinates);
  EXPECT_EQ(95, typed.LatDeg);
  EXPECT_EQ(0, typed.LonDeg);
}

TEST_F(PositionEntry, StationDialogOnTheFullScreen) {
  QueueKeys("q{Left}a60.1012{Enter}24.5624{Enter}");
  const LatLonDeg typed = EnterCoordinates(StationCoordinates);
  EXPECT_EQ("Anna sijainti muodossa aaa.mmss", Trimmed(8));
  EXPECT_EQ("", Trimmed(9));
  EXPECT_EQ("Leveys (pohj + etel  -) ? 60.1012", Trimmed(10));
  EXPECT_EQ("Pituus (itä  + länsi -) ? 24.5624", Trimmed(11));
  EXPECT_EQ(0x0E, AttributeAt(1, 8));
  EXPECT_EQ(0x0B, AttributeAt(1, 10));
  EXPECT_EQ(0x0B, AttributeAt(1, 11));
  EXPECT_NEAR(60 + 10 / 60.0 + 12 / 3600.0, typed.LatDeg, 1e-9);
  EXPECT_NEAR(24 + 56 / 60.0 + 24 / 3600.0, typed.LonDeg, 1e-9);
}

TEST_F(PositionEntry, StationFormQuestionIsAskedAgainAtTheSamePlace) {
  QueueKeys("zD-33.87{Enter}151.21{Enter}");
  const LatLonDeg typed = EnterCoordinates(StationCoordinates);
  EXPECT_EQ("Anna sijainti desimaaliluvuin.", Trimmed(8));
  EXPECT_EQ(-33.87, typed.LatDeg);
  EXPECT_EQ(151.21, typed.LonDeg);
}

TEST_F(PositionEntry, LocatorTypedInLowerCase) {
  QueueKeys("kp20le");
  const ShortString<6> locator = ReadLocator();
  EXPECT_EQ("KP20LE", std::string(locator.c_str()));
  EXPECT_NEAR(60.1875, PositionOfLocator(locator.c_str()).LatDeg, 1e-9);
  EXPECT_NEAR(24.9583333333, PositionOfLocator(locator.c_str()).LonDeg, 1e-9);
  EXPECT_EQ(0, BellCount());
  EXPECT_EQ("", Trimmed(10));  // row 1 cleared at the end
  EXPECT_EQ(1, WhereX());
  EXPECT_EQ(10, WhereY());
}

TEST_F(PositionEntry, WrongLocatorKeysAreToldAfterSix) {
  // A digit in place of the last letter: the bell and six new keys; a
  // function key between is no character.
  QueueKeys("KP20L5{F1}jj00{F1}aa");
  const ShortString<6> locator = ReadLocator();
  EXPECT_EQ(1, BellCount());
  EXPECT_EQ("JJ00AA", std::string(locator.c_str()));
  EXPECT_NEAR(0.0208333333, PositionOfLocator(locator.c_str()).LatDeg, 1e-9);
  EXPECT_NEAR(0.0416666667, PositionOfLocator(locator.c_str()).LonDeg, 1e-9);
}

TEST_F(PositionEntry, LocatorEntryEditsAndTakesASquareWithEnter) {
  struct Case {
    const char* keys;
    const char* locator;  // the locator the entry gives
    int bells;
  };
  const Case cases[] = {
      {"fn31{Enter}", "FN31MM", 0},
      {"FN3{Bs}{Bs}{Bs}{Bs}FN31PR", "FN31PR", 0},
      {"FN3{Bs}31PR", "FN31PR", 0},
      // Enter before four characters, or at five, is refused; the text stays.
      {"FN{Enter}3{Enter}1P{Enter}{Bs}{Enter}", "FN31MM", 3},
      // A square with a wrong key is refused at Enter too, and edited.
      {"F131{Enter}{Bs}{Bs}{Bs}N31{Enter}", "FN31MM", 1},
      // Esc and Tab are no characters.
      {"{Esc}\tKP20LE", "KP20LE", 0},
      // Letters beyond the standard ones are taken, as they always were.
      {"zz99{Enter}", "ZZ99MM", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    QueueKeys(c.keys);
    EXPECT_EQ(c.locator, std::string(ReadLocator().c_str())) << c.keys;
    EXPECT_EQ(c.bells, BellCount()) << c.keys;
  }
  // FN31 stands for FN31MM, as WSJT-X computes distances.
  EXPECT_NEAR(41.5208333333, PositionOfLocator("FN31MM").LatDeg, 1e-9);
  EXPECT_NEAR(-72.9583333333, PositionOfLocator("FN31MM").LonDeg, 1e-9);
}

TEST_F(PositionEntry, LocatorEchoesEveryKeyUpperCased) {
  // The sixth key is wrong, so the echo is still on row 1 when the keys
  // of the second attempt are asked for.
  QueueKeys("ab12c3");
  QueueKeys("zz99xx");
  const ShortString<6> locator = ReadLocator();
  EXPECT_EQ(1, BellCount());
  EXPECT_EQ("ZZ99XX", std::string(locator.c_str()));
  EXPECT_NEAR(339.9583333333, PositionOfLocator(locator.c_str()).LonDeg, 1e-9);
}
