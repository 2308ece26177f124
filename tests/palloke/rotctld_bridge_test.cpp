// The rotctld bridge against a real dummy rotator daemon on 127.0.0.1.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "palloke/program_state.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/rotator/rotator_card.h"
#include "platform/parallel_port.h"
#include "platform/pc.h"
#include "tests/palloke/places_test_files.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/palloke/rotctld_daemon.h"
#include "tests/support/headless_fixture.h"

namespace {

// Card values 0..255 over 0..360 degrees from `startBearing`, margin 2.
RotatorCalibrationRecord FullCircle(double startBearing) {
  RotatorCalibrationRecord record{};
  record.CalStartValue = 0;
  record.CalEndValue = 255;
  record.CalValuePerDegree = 255.0 / 360.0;
  record.CalStartBearing = startBearing;
  record.CalEndMargin = 2;
  return record;
}

class RotctldBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!RotctldAvailable()) {
      const char* ci = std::getenv("CI");
      if (ci && std::strcmp(ci, "true") == 0) FAIL() << "rotctld (libhamlib-utils) is missing";
      GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
    }
    ASSERT_TRUE(StartRotatorDaemon(daemon_));
  }
  void TearDown() override { StopRotatorDaemon(daemon_); }

  // The bridge behind LPT1 with `calibration` in ANTACTRL.DTA.
  void InstallBridge(const RotatorCalibrationRecord& calibration, int port) {
    ResetHeadlessPc();
    State = ProgramState{};
    UseFreshDataFolder();
    WriteDataFile("ANTACTRL.DTA", CalibrationBytes(calibration));
    State.RotatorCalibration = calibration;
    InstallRecordedCard("rotctld:127.0.0.1:" + std::to_string(port));
  }

  double DaemonAzimuth() {
    const std::vector<std::string> reply = AskRotatorDaemon(daemon_, "p", 2);
    return reply.size() == 2 ? std::atof(reply[0].c_str()) : NAN;
  }

  RotatorDaemon daemon_;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST_F(RotctldBridge, CheckIsAnsweredFromThePresentAzimuthWithoutTurning) {
  // The dummy starts at azimuth 0, which is card value 21.25 when value 0
  // stands at bearing 330.
  InstallBridge(FullCircle(330), daemon_.Port);
  EXPECT_EQ("", PortMessage(1));
  State.RotatorCheckPending = true;
  TurnAntenna();
  EXPECT_TRUE(State.RotatorMode == RotatorModeKind::kAutomatic);
  EXPECT_FALSE(State.RotatorCheckPending);
  EXPECT_EQ(22u, RecordedDataWrites().size());
  EXPECT_EQ(0.0, DaemonAzimuth());
}

TEST_F(RotctldBridge, FailedCheckAndItsRetryLeaveTheAntennaWhereItIs) {
  // Values 0..255 stand for bearings 10..265: the dummy's azimuth 0 is
  // none of them, so the check finds no value reached.
  RotatorCalibrationRecord calibration = FullCircle(10);
  calibration.CalValuePerDegree = 1;
  InstallBridge(calibration, daemon_.Port);
  for (int attempt = 0; attempt < 2; ++attempt) {
    State.RotatorCheckPending = true;
    TurnAntenna();
    EXPECT_TRUE(State.RotatorMode == RotatorModeKind::kUnconfirmed) << attempt;
    EXPECT_TRUE(State.RotatorCheckPending) << attempt;
  }
  EXPECT_EQ("", PortMessage(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(0.0, DaemonAzimuth());  // not on its way to the bearing of the last value tried
}

TEST_F(RotctldBridge, TurnGoesToTheBearingAndReportsArrival) {
  InstallBridge(FullCircle(0), daemon_.Port);
  State.RotatorMode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 20;  // card value 14, bearing 19.76
  const auto start = std::chrono::steady_clock::now();
  TurnAntenna();
  EXPECT_EQ("Antennin ohjaus: Suuntaohjaus valmis          ", TextAt(14, 25, 46));
  EXPECT_EQ(std::vector<int>{14}, RecordedDataWrites());
  EXPECT_NEAR(19.76, DaemonAzimuth(), 1.0);
  EXPECT_GT(SecondsSince(start), 2.5);  // the dummy turns 6 degrees a second
}

TEST_F(RotctldBridge, DaemonKilledMidTurnEndsInTheTimeOut) {
  InstallBridge(FullCircle(0), daemon_.Port);
  State.RotatorMode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 180;
  const pid_t pid = daemon_.Pid;
  std::thread killer([pid] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(pid, SIGKILL);
  });
  const auto start = std::chrono::steady_clock::now();
  TurnAntenna();
  killer.join();
  EXPECT_EQ("Time out -- Suuntaohjaus ei toimi !           ", TextAt(14, 25, 46));
  EXPECT_LT(SecondsSince(start), 20.0);
  EXPECT_FALSE(RotatorReady());  // and from now on the card reads as not ready
  EXPECT_NE("", PortMessage(1));
}

TEST_F(RotctldBridge, SilentOrAbsentDaemonIsACardNotReady) {
  // A daemon that stops answering: the read times out, no hang.
  InstallBridge(FullCircle(0), daemon_.Port);
  ASSERT_TRUE(RotatorReady());
  ::kill(daemon_.Pid, SIGSTOP);
  auto start = std::chrono::steady_clock::now();
  Delay(1000);  // let the last poll grow old
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(RotatorReady());
  EXPECT_LT(SecondsSince(start), 4.0);
  EXPECT_EQ("LPT1: rotctld 127.0.0.1:" + std::to_string(daemon_.Port) + " ei vastaa", PortMessage(1));

  // Nothing listening at all: not ready, named, and no turn is tried.
  const int unused = FreeLoopbackPort();
  InstallBridge(FullCircle(0), unused);
  EXPECT_EQ("LPT1: rotctld 127.0.0.1:" + std::to_string(unused) + " ei vastaa (Connection refused)",
            PortMessage(1));
  State.RotatorMode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;
  start = std::chrono::steady_clock::now();
  TurnAntenna();
  EXPECT_TRUE(RecordedDataWrites().empty());
  EXPECT_EQ(std::string(46, ' '), TextAt(14, 25, 46));
  EXPECT_LT(SecondsSince(start), 1.0);
}
