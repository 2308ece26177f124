#include <gtest/gtest.h>

#include <cstdlib>

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/rotator/rotator_card.h"
#include "platform/pc.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

const std::string kDots(79, '.');
const char* const kManual = "Antennin suunta ei ole automaattiohjauksella  ";
const char* const kDone = "Antennin ohjaus: Suuntaohjaus valmis          ";
const char* const kTimeOut = "Time out -- Suuntaohjaus ei toimi !           ";

// A confirmed card in automatic mode, the calibration of the examples, and
// row 25 filled with dots so that every write to it shows.
void ReadyToTurn(const std::string& card, double bearingDeg) {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  Steering.Calibration = ExampleCalibration();
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = bearingDeg;
  InstallRecordedCard(card);
  GotoXY(1, 25);
  ConWrite(kDots);
}

// Row 25 with `text` at column 14 over the dots.
std::string Row25With(const std::string& text) {
  return kDots.substr(0, 13) + text + kDots.substr(13 + text.size()) + " ";
}

}  // namespace

TEST(TurnAntenna, TurnsAndReportsArrival) {
  ReadyToTurn("sim:speed=10,start=25", 90);
  TurnAntenna();
  EXPECT_EQ(std::vector<int>{65}, RecordedDataWrites());
  EXPECT_EQ(Row25With(kDone), RowText(25));
  EXPECT_EQ(1, BellCount());
  // 40 units at 10 a second; the display asks the card a few times a second.
  EXPECT_GE(VirtualMs(), 4000u);
  EXPECT_LE(VirtualMs() - 4000, 400u);
  // While it turned, the waiting text stood at column 14 with "odota"
  // blanked again at every pass.
  bool sawWaiting = false;
  for (const auto& screen : ScreensAtStatusReads())
    if (screen.Rows[24].substr(13, 45) == "Antennin ohjaus: Suunta muuttuu ... " + std::string(9, ' ')) sawWaiting = true;
  EXPECT_TRUE(sawWaiting);
}

TEST(TurnAntenna, ArrivalInTheFirstPassStillRingsAndReports) {
  ReadyToTurn("sim:speed=0,start=65", 90);
  const unsigned long long start = VirtualMs();
  TurnAntenna();
  EXPECT_EQ(Row25With(kDone), RowText(25));
  EXPECT_EQ(1, BellCount());
  EXPECT_LE(VirtualMs() - start, 400u);
}

TEST(TurnAntenna, TimeOutAfterTheWaitRunsOut) {
  struct Case { const char* setting; unsigned long long ms; };
  const Case cases[] = {{nullptr, 120000}, {"5", 5000}, {"0.5", 500}, {"", 120000}};
  for (const auto& c : cases) {
    if (c.setting) setenv("PALLOKE_ROTATOR_TIMEOUT", c.setting, 1);
    else unsetenv("PALLOKE_ROTATOR_TIMEOUT");
    ReadyToTurn("sim:speed=0,start=100", 90);  // the antenna is stuck
    const unsigned long long start = VirtualMs();
    TurnAntenna();
    const unsigned long long waited = VirtualMs() - start;
    EXPECT_EQ(Row25With(kTimeOut), RowText(25)) << (c.setting ? c.setting : "default");
    EXPECT_EQ(1, BellCount());
    EXPECT_GE(waited, c.ms);
    EXPECT_LE(waited, c.ms + 400);
  }
  unsetenv("PALLOKE_ROTATOR_TIMEOUT");
}

TEST(TurnAntennaDeathTest, ATimeOutThatIsNoTimeEndsTheProgram) {
  for (const char* setting : {"junk", "-3", "0", "86401", "5s"}) {
    setenv("PALLOKE_ROTATOR_TIMEOUT", setting, 1);
    EXPECT_EXIT(RotatorTimeoutMs(), testing::ExitedWithCode(2), "PALLOKE_ROTATOR_TIMEOUT: '.*' is not a number")
        << setting;
  }
  unsetenv("PALLOKE_ROTATOR_TIMEOUT");
}

TEST(TurnAntenna, EscEndsTheCardsWaitWithoutAFurtherValue) {
  // Keys typed before the Esc stay, in order, for the reads after the turn.
  ReadyToTurn("sim:speed=0,start=100", 90);  // the antenna is stuck
  QueueKeys("a{F10}{Esc}b");
  const unsigned long long start = VirtualMs();
  EXPECT_TRUE(TurnAntenna());
  // The card has no stop and cannot say where it stands.
  EXPECT_EQ(Row25With("Antennin ohjaus: Keskeytetty                  "), RowText(25));
  EXPECT_EQ(1u, RecordedDataWrites().size());
  EXPECT_EQ(1, BellCount());
  EXPECT_LE(VirtualMs() - start, 400u);
  EXPECT_EQ('a', ReadKey());
  EXPECT_EQ(0, ReadKey());
  EXPECT_EQ(kScanF10, ReadKey());
  EXPECT_EQ('b', ReadKey());
}

TEST(TurnAntenna, StoppedMessageSaysWhereTheAntennaStands) {
  EXPECT_EQ("Antennin ohjaus: Pys\x84ytetty, suunta 123.4     ", StoppedMessage(true, 123.4));
  EXPECT_EQ("Antennin ohjaus: Pys\x84ytetty, suunta 0.0       ", StoppedMessage(true, 359.96));
  EXPECT_EQ(46u, StoppedMessage(false, 0).size());
}

TEST(TurnAntenna, ManualSwitchShowsItsMessageAndTurnsNothing) {
  ReadyToTurn("sim:manual", 90);
  TurnAntenna();
  EXPECT_EQ(Row25With(kManual), RowText(25));
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kManual);
  EXPECT_TRUE(RecordedDataWrites().empty());
  EXPECT_EQ(0, BellCount());

  // Back on automatic: the message goes, then the turn follows.
  InstallRecordedCard("sim:start=65");
  CheckRotatorMode();
  EXPECT_EQ(Row25With(std::string(46, ' ')), RowText(25));
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kAutomatic);
  TurnAntenna();
  EXPECT_EQ(Row25With(kDone), RowText(25));
}

TEST(CheckRotatorMode, AutomaticWritesNothingUnlessManualWasShown) {
  ReadyToTurn("sim", 0);
  Steering.Mode = RotatorModeKind::kUnconfirmed;
  CheckRotatorMode();
  EXPECT_EQ(kDots + " ", RowText(25));
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kAutomatic);
}

TEST(TurnAntenna, NotReadyOrCheckPendingShowNothing) {
  ReadyToTurn("sim:notready", 90);
  TurnAntenna();
  EXPECT_EQ(kDots + " ", RowText(25));
  EXPECT_TRUE(RecordedDataWrites().empty());
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kAutomatic);

  // The card check: the sweep instead of a turn, and no message.
  ReadyToTurn("sim:start=30", 90);
  Steering.Mode = RotatorModeKind::kUnconfirmed;
  Steering.CheckPending = true;
  TurnAntenna();
  EXPECT_EQ(31u, RecordedDataWrites().size());
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kAutomatic);
  EXPECT_FALSE(Steering.CheckPending);
  EXPECT_EQ(kDots + " ", RowText(25));
  EXPECT_EQ(0, BellCount());
}
