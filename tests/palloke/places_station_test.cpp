/*
 * Drives SelectStation with scripted keys and checks both what the screen shows and what ends up
 * in State. RunInStages gives one ScreenStop fewer than the stages passed, so stops[i] is the
 * screen after stage i and the last stage runs the dialog to its end. Three ways to a position are
 * covered: a locator, a numbered entry of QTH.DTA and typed coordinates. Each leaves its own
 * StationSource, and a missing station file ends the program instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "palloke/places/station_selection.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/palloke/places_screen_stops.h"
#include "tests/palloke/places_test_files.h"
#include "tests/support/headless_fixture.h"

namespace {

// The old name and the source -1 are markers: a test that later finds another value knows that the
// dialog wrote it. The data folder starts empty, so QTH.DTA exists only if the test writes it
// afterwards.
void StartStationCase() {
  ResetHeadlessPc();
  SetConstants();  // prompt rows 10, 12, 14 and the degree constants
  TextColor(14);   // as the start-up leaves it
  State.StationName.Assign("old");
  State.StationSource = -1;
  UseFreshDataFolder();
}

}  // namespace

// The position is the middle of the locator square. For KP20LE the longitude is 20 + 4 + 55/60 +
// 2.5/60 = 24.9583 and the latitude 60 + 0 + 10/60 + 1.25/60 = 60.1875.
TEST(SelectStation, LocatorShowsItsPositionUnwrapped) {
  StartStationCase();
  const auto stops = RunInStages(SelectStation, {"", "K", "KP20LE", "x"});
  ASSERT_EQ(3u, stops.size());
  EXPECT_EQ("Asemapaikka annetaan Maidenhead-locatorilla  k/e ?", stops[0].Row(10));
  const ScreenStop& shown = stops[2];
  EXPECT_EQ("Asemapaikan locator: KP20LE", shown.Row(10));
  EXPECT_EQ(14, shown.Attributes[10][1]);
  // Column 22 is the first letter of the locator, after the 21 characters of the label; the value
  // has a colour of its own.
  EXPECT_EQ(11, shown.Attributes[10][22]);
  EXPECT_EQ("", shown.Row(11));
  EXPECT_EQ("Leveysaste       60.1875", shown.Row(12));
  EXPECT_EQ("Pituusaste       24.9583", shown.Row(13));
  EXPECT_EQ(9, State.StationSource);
  EXPECT_TRUE(State.StationName.Empty());
  EXPECT_NEAR(60.1875, State.Station.LatDeg, 1e-9);
  EXPECT_NEAR(60.1875 / State.DegreesPerRadian, State.Station.LatRad, 1e-12);
  EXPECT_EQ(std::string(80, ' '), RowText(10));  // cleared at the end

  // A field letter beyond R: the longitude stays beyond 180 on this path.
  StartStationCase();
  // K answers the question and TP20LE is the locator: T is 19, so the longitude is 19 * 20 - 180 +
  // 4.9583 = 204.9583, not wrapped to -155.04.
  RunInStages(SelectStation, {"KTP20LEx"});
  EXPECT_GT(State.Station.LonDeg, 200.0);
}

TEST(SelectStation, ListedStationsAreChosenByTheirNumbers) {
  StartStationCase();
  WriteDataFile("QTH.DTA", StationFileBytes({MakeStation("Helsinki", 60.1699, 24.9384),
                                             MakeStation("X", 1, 1),  // one character: empty
                                             MakeStation("Oulu", 65.0124, 25.4682),
                                             MakeStation("", 0, 0), MakeStation("", 0, 0),
                                             MakeStation("", 0, 0)}));
  const auto stops = RunInStages(SelectStation, {"E", "2{Enter}", "7{Enter}", "3{Enter}", "x"});
  ASSERT_EQ(4u, stops.size());
  const ScreenStop& list = stops[0];
  EXPECT_EQ(u8"Asemapaikkatiedosto  \"QTH.DTA\"  sisältää seuraavien vaihtoehtoisten", list.Row(7));
  EXPECT_EQ("asemapaikkojen tiedot:", list.Row(8));
  // Numbers are record positions and are not closed up over empty slots, so Oulu stays 3.
  EXPECT_EQ("1 Helsinki   3 Oulu", list.Row(10));
  EXPECT_EQ(11, list.Attributes[10][3]);
  EXPECT_EQ(14, list.Attributes[10][1]);
  EXPECT_EQ("Valitse asemapaikan numero tai muu paikka <0>", list.Row(12));
  EXPECT_EQ("Valinta ?", list.Row(14));
  // 2 is an empty slot and 7 no slot: asked again in the same place.
  EXPECT_EQ("Valinta ?", stops[1].Row(14));
  EXPECT_EQ("Valinta ?", stops[2].Row(14));
  // Unlike the record numbers of the place search, a refused station number rings no bell.
  EXPECT_EQ(list.Bells, stops[2].Bells);
  const ScreenStop& shown = stops[3];
  EXPECT_EQ("Asemapaikka: Oulu", shown.Row(10));
  EXPECT_EQ("Leveysaste       65.0124", shown.Row(12));
  EXPECT_EQ("Pituusaste       25.4682", shown.Row(13));
  EXPECT_EQ("", shown.Row(14));
  EXPECT_EQ("locator: KP25RA", shown.Row(15));
  EXPECT_EQ(11, shown.Attributes[15][10]);
  // The source is the record index from zero: choice 3 gives 2.
  EXPECT_EQ(2, State.StationSource);
  EXPECT_STREQ("Oulu", State.StationName.c_str());
  EXPECT_NEAR(25.4682, State.Station.LonDeg, 1e-9);
  EXPECT_EQ(std::string(80, ' '), RowText(10));  // cleared at the end
}

TEST(SelectStation, OtherPlaceByCoordinatesWrapsTheLongitude) {
  StartStationCase();
  WriteDataFile("QTH.DTA", StationFileBytes({MakeStation("Helsinki", 60.1699, 24.9384)}));
  const auto stops = RunInStages(SelectStation, {"E0{Enter}D60.2{Enter}25{Enter}", "x"});
  ASSERT_EQ(1u, stops.size());
  bool shown = false;
  // The row of the locator is left open here; only its text must be on the screen.
  for (int row = 1; row <= 25; ++row) shown = shown || stops[0].Row(row) == "locator: KP20ME";
  EXPECT_TRUE(shown);
  EXPECT_EQ(10, State.StationSource);
  EXPECT_NEAR(60.2, State.Station.LatDeg, 1e-12);

  StartStationCase();
  WriteDataFile("QTH.DTA", StationFileBytes({MakeStation("Helsinki", 60.1699, 24.9384)}));
  RunInStages(SelectStation, {"E0{Enter}D10{Enter}200{Enter}x"});
  // Typed coordinates are wrapped, 200 - 360 = -160, unlike the locator path; the radians must
  // follow the wrapped value.
  EXPECT_NEAR(-160.0, State.Station.LonDeg, 1e-12);
  EXPECT_NEAR(-160.0 / State.DegreesPerRadian, State.Station.LonRad, 1e-12);
}

namespace {
// A death test matches only what the child process writes to stderr, so the two message rows are
// printed there.
void PrintRows() {
  std::fprintf(stderr, "row12=[%s] row14=[%s]\n", RowText(12).c_str(), RowText(14).c_str());
}
}  // namespace

TEST(SelectStationDeathTest, MissingStationFileEndsWithTheAdvice) {
  // The threadsafe style runs the test binary anew for the child, so the child does not depend on
  // the state of the parent's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 0 would also fit an ordinary ending, so the message rows must match too. PrintRows
  // is registered before the dialog starts because SelectStation does not return here.
  EXPECT_EXIT(
      {
        StartStationCase();
        QueueKeys("E");
        std::atexit(PrintRows);
        SelectStation();
      },
      testing::ExitedWithCode(0),
      "row12=\\[         Tiedosto QTH.DTA puuttuu tai on virheellinen +\\] "
      "row14=\\[         Käytä ohjelmaa PAIKAT.COM +\\]");
}
