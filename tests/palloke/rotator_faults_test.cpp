#include <gtest/gtest.h>

#include <string>

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "platform/pc.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/support/headless_fixture.h"

// The switch flipped to manual while the antenna turns: the wait ends at
// once with the manual message (no time-out, no bell), and later turns
// send nothing until the switch is back on automatic.
TEST(RotatorFaults, ManualSwitchMidTurnEndsTheWait) {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  Steering.Calibration = ExampleCalibration();
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;  // card value 65, 4 s away at 10 units a second
  InstallRecordedCard("sim:speed=10,start=25,manual_after=2");
  const unsigned long long start = VirtualMs();
  TurnAntenna();
  const unsigned long long waited = VirtualMs() - start;
  EXPECT_GE(waited, 2000u);
  EXPECT_LE(waited, 2400u);
  EXPECT_EQ("Antennin suunta ei ole automaattiohjauksella", TextAt(14, 25, 44));
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kManual);
  EXPECT_EQ(0, BellCount());
  EXPECT_EQ(std::vector<int>{65}, RecordedDataWrites());
  State.RotatorBearing = 180;
  TurnAntenna();
  EXPECT_EQ(std::vector<int>{65}, RecordedDataWrites());
}

// A card that never becomes ready takes no value and shows no wait.
TEST(RotatorFaults, NeverReadyCardIsLeftAlone) {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  Steering.Calibration = ExampleCalibration();
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;
  InstallRecordedCard("sim:notready");
  const unsigned long long start = VirtualMs();
  TurnAntenna();
  EXPECT_TRUE(RecordedDataWrites().empty());
  EXPECT_EQ(std::string(80, ' '), RowText(25));
  EXPECT_LE(VirtualMs() - start, 100u);
}
