/*
 * Feeds queued keys to the calculator's dialog steps on a headless screen and checks the screen
 * cells, the fields of the global Calculator record and the number of bells. A test calls
 * ResetCalculator, sets the record fields that the step depends on, queues the keys and only then
 * calls the step, which takes its answers from that queue. The last tests go through RunCalculator
 * from the start screen to the exit and look at what reached the printer file.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "linkaari/calculator_dialog.h"
#include "linkaari/calculator_state.h"
#include "platform/pc.h"
#include "tests/linkaari/linkaari_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// Calculator is global, so answers from the test before would otherwise carry over. The assignment
// replaces the whole record, which is why the degree-to-radian factor is set after it.
void ResetCalculator() {
  ResetHeadlessPc();
  Calculator = CalculatorState{};
  Calculator.RadiansPerDegree = 3.14159265358979323846 / 180;
  TextColor(14);
}

}  // namespace

TEST(Dialog, StartScreen) {
  ResetCalculator();
  // Differs from the 14 that ResetCalculator leaves, so the attribute of cell (1, 1) below shows
  // which colour was active when the screen was cleared.
  TextColor(7);
  QueueKeys("{F1}");
  ShowStartScreen();
  EXPECT_EQ("* LINKAARI * 09.09.92 QQ9QQ", TextAt(26, 2, 27));
  EXPECT_EQ("Suuntaviivojen piirtäminen kartalle", TextAt(22, 4, 35));
  // substr counts bytes while TextAt counts cells, so substr is used where the compared part is
  // plain ASCII. The 35 cells above include an ä, which takes two bytes.
  EXPECT_EQ("    Valitse kartalta ne leveysasteviivat, joille haluat ohjelman laskevan", RowText(8).substr(0, 73));
  EXPECT_EQ(std::string(80, ' '), RowText(11));
  EXPECT_EQ("    ma ei pysty auttamaan sen hakemisessa.", RowText(18).substr(0, 42));
  EXPECT_EQ("    Suunnat (Az) 0...360  kiertosuunta: N-->E-->S--W-->N", RowText(22).substr(0, 56));
  EXPECT_EQ(0x0E, AttributeAt(26, 2));
  EXPECT_EQ(0x07, AttributeAt(1, 1));  // cleared before the colour was set
  EXPECT_EQ(79, WhereX());
  EXPECT_EQ(24, WhereY());
}

TEST(Dialog, PrinterChoiceTakesOnlyKOrE) {
  struct Case { const char* keys; bool print; const char* shown; };
  const Case cases[] = {
      {"x{Left}k", true, "Tulostus myös kirjoittimella"},
      {"E", false, "Kirjoittimella ei tulostusta"},
      {"qe", false, "Kirjoittimella ei tulostusta"},
  };
  for (const auto& c : cases) {
    ResetCalculator();
    QueueKeys(c.keys);
    ChoosePrinter();
    EXPECT_EQ(c.print, Calculator.PrintToPrinter) << c.keys;
    EXPECT_EQ(c.shown, TextAt(1, 8, 28)) << c.keys;
    EXPECT_EQ(std::string(52, ' '), TextAt(29, 8, 52)) << c.keys;
  }
}

// Longitudes are brought to -180...180: 200 becomes 200 - 360 = -160, and 540 becomes 180. The
// position is judged once both numbers are in, so -95 is followed by a 1 before the single bell,
// and then both are asked again. A comma works as the decimal sign.
TEST(Dialog, StationLongitudeAndSpacing) {
  struct Case { const char* keys; double lat, lon, spacing; int bells; };
  const Case cases[] = {
      {"60 200{Enter}10{Enter}", 60, -160, 10, 0},        // both on one line
      {"60{Enter}-190{Enter}10{Enter}", 60, 170, 10, 0},
      {"-33,5{Enter}540{Enter}5{Enter}", -33.5, 180, 5, 0},
      {"90 25{Enter}60 25{Enter}10{Enter}", 60, 25, 10, 1},     // a pole is refused
      {"-95{Enter}1{Enter}-10 1{Enter}10{Enter}", -10, 1, 10, 1},
      {"60 25{Enter}0{Enter}-5{Enter}2,5{Enter}", 60, 25, 2.5, 2},  // spacing above 0 only
  };
  for (const auto& c : cases) {
    ResetCalculator();
    QueueKeys(c.keys);
    ReadStationAndSpacing();
    SCOPED_TRACE(c.keys);
    EXPECT_DOUBLE_EQ(c.lat, Calculator.StationLat);
    EXPECT_DOUBLE_EQ(c.lon, Calculator.StationLon);
    EXPECT_DOUBLE_EQ(c.spacing, Calculator.MeridianSpacingDeg);
    EXPECT_EQ(c.bells, BellCount());
    EXPECT_EQ("Asemapaikan pituus ? ", TextAt(40, 10, 21));
    EXPECT_EQ("Kartan pituusasteviivojen väli asteissa ? ", TextAt(1, 12, 42));
    EXPECT_EQ(std::string(80, ' '), RowText(11));  // the refusals are gone again
    EXPECT_EQ(std::string(80, ' '), RowText(13));
  }
}

TEST(Dialog, EmptySpacingLineIsRefused) {
  ResetCalculator();
  QueueKeys("60 25{Enter}{Enter}7{Enter}");
  ReadStationAndSpacing();
  EXPECT_DOUBLE_EQ(7, Calculator.MeridianSpacingDeg);
  EXPECT_EQ(1, BellCount());  // an empty line reads as 0
}

// Whole turns are added or taken off, more than one if needed: 725 - 720 = 5 and -30 + 360 = 330.
// Both 0 and 360 count as in range and stay as typed.
TEST(Dialog, BearingIsBroughtIntoRange) {
  struct Case { const char* keys; double bearing; };
  const Case cases[] = {{"370{Enter}", 10}, {"-30{Enter}", 330}, {"360{Enter}", 360}, {"0{Enter}", 0}, {"725{Enter}", 5}};
  for (const auto& c : cases) {
    ResetCalculator();
    Calculator.EntryMode = EntryModeKind::kFirstPass;
    QueueKeys(c.keys);
    ReadBearing();
    EXPECT_DOUBLE_EQ(c.bearing, Calculator.LineBearing) << c.keys;
    EXPECT_EQ("Suunta ? ", TextAt(1, 8, 9));
  }
}

TEST(Dialog, NewBearingShowsTheKeptLatitude) {
  ResetCalculator();
  Calculator.EntryMode = EntryModeKind::kNewBearing;
  Calculator.CrossingLat = 40;
  Calculator.MeridianSpacingMm = 50;
  QueueKeys("20{Enter}");
  ReadBearing();
  // The kept part fills 23 cells, 19 of text and 4 blanks, so the question and its other colour
  // start at column 24.
  EXPECT_EQ("Leveysaste  40.0000    Suunta ? 20", TextAt(1, 8, 34));
  EXPECT_EQ(0x0B, AttributeAt(1, 8));
  EXPECT_EQ(0x0B, AttributeAt(23, 8));
  EXPECT_EQ(0x0E, AttributeAt(24, 8));
  // The latitude and its spacing are kept: nothing is asked.
  ReadLatitudeAndSpacingMm();
  EXPECT_DOUBLE_EQ(40, Calculator.CrossingLat);
  EXPECT_DOUBLE_EQ(50, Calculator.MeridianSpacingMm);
  EXPECT_EQ(std::string(80, ' '), RowText(10));
}

TEST(Dialog, NewLatitudeShowsTheKeptBearing) {
  ResetCalculator();
  ClrScr();
  Calculator.EntryMode = EntryModeKind::kNewLatitude;
  Calculator.LineBearing = 45;
  QueueKeys("65{Enter}0{Enter}48,5{Enter}");
  ReadLatitudeAndSpacingMm();
  EXPECT_EQ("Suunta  45.0    Leveysaste ? 65", RowText(10).substr(0, 31));
  EXPECT_EQ(0x0B, AttributeAt(1, 10));
  EXPECT_EQ(0x0E, AttributeAt(17, 10));
  EXPECT_EQ("Leveysasteella  65.0 kartan pituusasteviivojen väli mm ? 48,5", TextAt(1, 12, 61));
  EXPECT_DOUBLE_EQ(65, Calculator.CrossingLat);
  EXPECT_DOUBLE_EQ(48.5, Calculator.MeridianSpacingMm);
  EXPECT_EQ(1, BellCount());
}

TEST(Dialog, MenuAsksUntilLSOrX) {
  for (const char* keys : {"l", "S", "qx"}) {
    ResetCalculator();
    QueueKeys(keys);
    ChooseNextEntry();
    const char last = keys[std::string(keys).size() - 1];
    // The mode's values are the capital letters themselves. Clearing bit 0x20 turns l (0x6C) into
    // L (0x4C) and leaves S unchanged, so one comparison serves both cases.
    EXPECT_EQ(last & ~0x20, static_cast<char>(Calculator.EntryMode)) << keys;
    EXPECT_EQ(std::string(80, ' '), RowText(12));  // cleared for the next step
  }
}

TEST(Dialog, WholeRunWithListing) {
  ResetCalculator();
  const std::string path = CapturePrinterToFile("run");
  // A space leaves the start screen and k chooses the printer; then come station, spacing,
  // bearing, latitude and millimetres. After that one space is queued for each point, before the
  // next menu letter.
  QueueKeys(
      " k60 25{Enter}10{Enter}"
      "45{Enter}40{Enter}50{Enter} "   // one point
      "s20{Enter} "                    // new bearing, latitude 40 kept
      "l65{Enter}50{Enter}  "          // new latitude: two points
      "l70{Enter}50{Enter}  "          // bearing 20 reaches 80.2: two points
      "s45{Enter} 60{Enter}40{Enter} " // 45 rejects 70 (highest 69.3); latitude 60 asked again
      "x");
  RunCalculator();
  // 10 degrees are 50 mm on this map, so one degree is 5 mm and 21.9 mm is about 4.4 degrees, the
  // way from 145.6 to the meridian at 150.0.
  const std::vector<std::string> expected = {
      "Suuntaviivojen koordinaatit",
      "---------------------------",
      "",
      "Asemapaikan lev= 60.00000 pit=  25.00000",
      "",
      "Suunta= 45.0  Lev=  40.0",
      "Leikk. pit= 145.6    21.9 mm  ---> Pit= 150.0",
  };
  const auto lines = FileLines(path);
  // Ends the test on a short listing, because the loop below indexes lines up to the expected
  // count.
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], lines[i]) << i;
  // Then: bearing 20 at 40, bearing 20 at 65 (two points), 20 at 70 (two), 45 at 60.
  std::vector<std::string> bearingLines;
  for (const auto& line : lines)
    if (line.rfind("Suunta=", 0) == 0) bearingLines.push_back(line);
  EXPECT_EQ((std::vector<std::string>{"Suunta= 45.0  Lev=  40.0", "Suunta= 20.0  Lev=  40.0",
                                      "Suunta= 20.0  Lev=  65.0", "Suunta= 20.0  Lev=  70.0",
                                      "Suunta= 45.0  Lev=  60.0"}),
            bearingLines);
  EXPECT_EQ(5u + 5 + 6 + 1, lines.size());  // heading, 5 bearing lines, 6 points
  EXPECT_EQ(std::string(80, ' '), RowText(12));  // the screen is cleared after X
}

TEST(Dialog, NoPrintingSendsNothing) {
  ResetCalculator();
  const std::string path = CapturePrinterToFile("none");
  QueueKeys(" e60 25{Enter}10{Enter}45{Enter}40{Enter}50{Enter} x");
  RunCalculator();
  EXPECT_FALSE(Calculator.PrintToPrinter);
  // CapturePrinterToFile deleted any earlier file of this name, so one that opens here would have
  // been made by this run.
  FILE* file = std::fopen(path.c_str(), "r");
  EXPECT_EQ(nullptr, file);
  if (file) std::fclose(file);
}
