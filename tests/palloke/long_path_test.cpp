// The long path: its numbers against the short path, its line in row 22
// under the target readout, and the antenna turned to it and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/long_path_line.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/shell/long_path_turn.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

const std::string kDots(80, '.');

// Row 22 full of dots, so that every cell the line writes or clears shows.
void FreshScreenWithDottedRow22() {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  SetConstants();
  GotoXY(1, 22);
  ConWrite(kDots.substr(0, 79));
}

// Row 22 as the dots and `line` (UTF-8) from column 6 leave it; the dots end
// at column 79, where the write stopped.
std::string Row22With(const std::string& line) {
  int cells = 0;
  for (unsigned char c : line) cells += (c & 0xC0) != 0x80;
  return "....." + line + kDots.substr(0, 79 - 5 - cells) + " ";
}

}  // namespace

TEST(LongPath, OfEveryTargetWithABearingAndNoneOfTheOthers) {
  struct Case { double stationLat, stationLon, targetLat, targetLon; const char* line; };
  const Case cases[] = {
      {60.17, 24.94, 40.71, -74.01, "Pitkä tie 119.7  33386 km"},  // short 299.7, 6614 km
      {60, 25, 50, 25.0005, "Pitkä tie   0.0  38889 km"},          // on the meridian, south
      {50, 25, 60, 25, "Pitkä tie 180.0  38889 km"},                // on the meridian, north
      {60, 25, 60, 15, "Pitkä tie  94.3  39445 km"},                // short 274.3, 555 km
      {60, 25, 90, 0, "Pitkä tie 180.0  36667 km"},                 // short 360.0 (just west of north)
      {60, 25, -60, -155.0001, "Pitkä tie 270.0  20000 km"},        // next to the antipode: short 90.0
      // Same place, antipode, no position: no bearing, so no long path.
      {60, 25, 60, 25.0005, nullptr},
      {60, 25, -60, -155, nullptr},
      {60, 25, 90.0001, 10, nullptr},
      {10, 180, 10, -180, nullptr},
      {0, 0, 0, 180.0000000001, nullptr},
  };
  for (const auto& c : cases) {
    FreshScreenWithDottedRow22();
    State.Station = PositionAt(c.stationLat, c.stationLon);
    State.Target = PositionAt(c.targetLat, c.targetLon);
    State.Course = ComputeGreatCircle(State.Station, State.Target);
    ShowLongPath();
    const std::string where = std::to_string(c.targetLat) + " " + std::to_string(c.targetLon);
    EXPECT_EQ(c.line != nullptr, State.TargetHasBearing) << where;
    if (!c.line) {
      EXPECT_EQ(kDots.substr(0, 79) + " ", RowText(22)) << where;
      continue;
    }
    EXPECT_EQ(Row22With(c.line), RowText(22)) << where;
    const LongPath& path = State.Course.Long;
    EXPECT_NEAR(std::fmod(State.Course.BearingDeg + 180, 360), path.BearingDeg, 1e-9) << where;
    EXPECT_DOUBLE_EQ(40000 - State.Course.DistanceKm, path.DistanceKm) << where;
    // Removed with the readout: only its own cells are blanked.
    ClearLongPathLine();
    EXPECT_EQ(Row22With(std::string(25, ' ')), RowText(22)) << where;
    EXPECT_EQ(0, State.LongPathLineCells);
  }
}

TEST(LongPath, BearingsRoundTheCompass) {
  struct Case { double shortDeg, longDeg; };
  const Case cases[] = {{0, 180}, {90, 270}, {179.9, 359.9}, {180, 0}, {270, 90}, {359.95, 179.95}, {360, 180}};
  for (const auto& c : cases) {
    const LongPath path = LongPathOf(c.shortDeg, 0);
    EXPECT_NEAR(c.longDeg, path.BearingDeg, 1e-9) << c.shortDeg;
    EXPECT_EQ(40000, path.DistanceKm);
  }
}

namespace {

// Steering on, a confirmed card in automatic mode with the calibration of
// the examples (90 degrees is card value 65, 270 is 155), and a target at
// bearing 90, 1000 km, whose long-path line is shown.
void SteeringToBearing90(const std::string& card) {
  FreshScreenWithDottedRow22();
  Steering.Calibration = ExampleCalibration();
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorEnabled = true;
  State.Course = {BearingComputed, 90, 1000, 0, 0, LongPathOf(90, 1000)};
  State.RotatorBearing = 90;
  InstallRecordedCard(card);
  ShowLongPath();
}

const char* const kLine = "Pitkä tie 270.0  39000 km";

}  // namespace

TEST(LongPath, TheKeyTurnsTheAntennaTheLongWayAndBack) {
  SteeringToBearing90("sim:speed=50,start=65");
  EXPECT_EQ("P", OtherPathLetter());
  TurnToOtherPath();
  EXPECT_EQ(std::vector<int>{155}, RecordedDataWrites());
  EXPECT_EQ(270, State.RotatorBearing);
  EXPECT_EQ(Row22With(std::string(kLine) + " ◄"), RowText(22));
  EXPECT_EQ("Antennin ohjaus: Suuntaohjaus valmis", TextAt(14, 25, 36));
  TurnToOtherPath();
  EXPECT_EQ((std::vector<int>{155, 65}), RecordedDataWrites());
  EXPECT_EQ(90, State.RotatorBearing);
  EXPECT_EQ(Row22With(std::string(kLine) + "  "), RowText(22));
  // Gone with the readout, mark and all.
  ClearLongPathLine();
  EXPECT_EQ(Row22With(std::string(27, ' ')), RowText(22));
}

TEST(LongPath, NoKeyWithoutSteeringOrBearingAndNoMarkWithoutATurn) {
  SteeringToBearing90("sim:speed=50,start=65");
  State.RotatorEnabled = false;
  EXPECT_EQ("", OtherPathLetter());
  State.RotatorEnabled = true;
  ForgetLongPath();  // the question was answered
  EXPECT_EQ("", OtherPathLetter());
  State.Course.Case = BearingSamePlace;
  ShowLongPath();
  EXPECT_EQ("", OtherPathLetter());

  // A card on manual takes no value: the antenna stays aimed the short way.
  SteeringToBearing90("sim:manual");
  TurnToOtherPath();
  EXPECT_TRUE(RecordedDataWrites().empty());
  EXPECT_FALSE(State.AntennaOnLongPath);
  EXPECT_EQ(90, State.RotatorBearing);
  EXPECT_EQ(Row22With(kLine), RowText(22));
  EXPECT_EQ("Antennin suunta ei ole automaattiohjauksella", TextAt(14, 25, 44));

  // A turn that times out was still sent the long way: the mark says where
  // the antenna was sent, row 25 that it did not get there.
  SteeringToBearing90("sim:speed=0,start=65");
  setenv("PALLOKE_ROTATOR_TIMEOUT", "2", 1);
  TurnToOtherPath();
  unsetenv("PALLOKE_ROTATOR_TIMEOUT");
  EXPECT_EQ(std::vector<int>{155}, RecordedDataWrites());
  EXPECT_TRUE(State.AntennaOnLongPath);
  EXPECT_EQ(Row22With(std::string(kLine) + " ◄"), RowText(22));
  EXPECT_EQ("Time out -- Suuntaohjaus ei toimi !", TextAt(14, 25, 35));
}

TEST(LongPath, KeyMarkWrittenAfterTheLineWasRemoved) {
  // Ended by F10, the readout is gone; the key brings the line back with the mark.
  SteeringToBearing90("sim:speed=50,start=65");
  ClearLongPathLine();
  TurnToOtherPath();
  EXPECT_EQ(Row22With(std::string(kLine) + " ◄"), RowText(22));
}
