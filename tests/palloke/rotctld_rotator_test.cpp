// The rotctld rotator against a real dummy rotator daemon on 127.0.0.1.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/rotator/steered_rotator.h"
#include "platform/pc.h"
#include "tests/palloke/places_test_files.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/palloke/rotctld_daemon.h"
#include "tests/support/headless_fixture.h"

namespace {

// Each test has a daemon process of its own, so it may kill or suspend it without touching the
// next test. SetUp only starts the process; the test itself calls InstallDaemon, with that
// daemon's port or one where nobody listens.
class RotctldRotator : public ::testing::Test {
 protected:
  void SetUp() override {
    // FAIL and GTEST_SKIP both return from SetUp. The test body is then not run, but TearDown is,
    // with the Pid of daemon_ still -1.
    if (!RotctldAvailable()) {
      const char* ci = std::getenv("CI");
      if (ci && std::strcmp(ci, "true") == 0) FAIL() << "rotctld (libhamlib-utils) is missing";
      GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
    }
    ASSERT_TRUE(StartRotatorDaemon(daemon_));
  }
  void TearDown() override { StopRotatorDaemon(daemon_); }

  // The daemon behind LPT1, in a data folder without ANTACTRL.DTA: a daemon
  // needs no card calibration.
  void InstallDaemon(int port) {
    ResetHeadlessPc();
    State = ProgramState{};
    // Must come before InstallRecordedCard, which fills in the port fields of Steering.
    Steering = RotatorSteeringRecord{};
    UseFreshDataFolder();
    InstallRecordedCard("rotctld:127.0.0.1:" + std::to_string(port));
  }

  // Asks over a separate connection, so the answer does not depend on the rotator under test.
  // Without a full reply the result is NAN, which fails every comparison made with it here.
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

TEST_F(RotctldRotator, CheckIsAnsweredFromThePresentAzimuthWithoutTurning) {
  InstallDaemon(daemon_.Port);
  EXPECT_EQ("", SteeredRotator().Message());
  Steering.CheckPending = true;
  TurnAntenna();
  EXPECT_TRUE(Steering.Mode == RotatorModeKind::kAutomatic);
  EXPECT_FALSE(Steering.CheckPending);
  EXPECT_TRUE(RecordedWrites().empty());  // nothing goes to the parallel port
  // Gives a turn sent by mistake time to show: at 6 degrees a second the antenna would be about
  // 1.8 degrees away from 0.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(0.0, DaemonAzimuth());
}

TEST_F(RotctldRotator, RangeIsTheDaemonsOwn) {
  InstallDaemon(daemon_.Port);
  // These limits are 630 degrees apart, so some bearings have two azimuths: 10 is also 370.
  const RotatorRange range = SteeredRotator().Range();
  EXPECT_EQ(-180.0, range.MinAzimuthDeg);  // Hamlib's dummy
  EXPECT_EQ(450.0, range.MaxAzimuthDeg);
}

TEST_F(RotctldRotator, TurnGoesToTheBearingItselfAndReportsArrival) {
  InstallDaemon(daemon_.Port);
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 17.94;  // sent to 0.1 degree
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(TurnAntenna()) << SteeredRotator().Message();
  EXPECT_EQ("Antennin ohjaus: Suuntaohjaus valmis          ", TextAt(14, 25, 46));
  // The tolerance is tight enough to tell 17.9 from an unrounded 17.94.
  EXPECT_NEAR(17.9, DaemonAzimuth(), 0.001);
  // 17.9 degrees take about 3 seconds, so a shorter time would mean arrival was reported too
  // early.
  EXPECT_GT(SecondsSince(start), 2.5);  // the dummy turns 6 degrees a second
}

TEST_F(RotctldRotator, StopHaltsATurnWhereTheAntennaIs) {
  InstallDaemon(daemon_.Port);
  Rotator& rotator = SteeredRotator();
  ASSERT_TRUE(rotator.Ready());
  ASSERT_TRUE(rotator.StartTurn(90));
  // About 9 degrees of the 90 are covered by now, well inside the 3 to 30 accepted below.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(TurnProgress::kTurning, rotator.Progress());
  rotator.Stop();
  const double stopped = DaemonAzimuth();
  EXPECT_GT(stopped, 3.0);
  EXPECT_LT(stopped, 30.0);
  // An antenna still turning would move nearly 5 degrees in this time, against the 0.01 allowed.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  double now = NAN;
  ASSERT_TRUE(rotator.Position(now));
  EXPECT_NEAR(stopped, now, 0.01);
  EXPECT_EQ(TurnProgress::kTurning, rotator.Progress());  // no turn under way to arrive from
}

TEST_F(RotctldRotator, DaemonKilledMidTurnEndsTheTurnAtOnce) {
  InstallDaemon(daemon_.Port);
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 180;
  const pid_t pid = daemon_.Pid;
  // TurnAntenna blocks this thread, so the kill has to come from another one. The full 180 degrees
  // would take 30 seconds, which puts 1.5 seconds well within the turn.
  std::thread killer([pid] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(pid, SIGKILL);
  });
  const auto start = std::chrono::steady_clock::now();
  TurnAntenna();
  killer.join();
  EXPECT_EQ("Time out -- Suuntaohjaus ei toimi !           ", TextAt(14, 25, 46));
  // Leaves at most 2.5 seconds after the kill for noticing the loss.
  EXPECT_LT(SecondsSince(start), 4.0);
  EXPECT_FALSE(SteeredRotator().Ready());  // and from now on it reads as not ready
  EXPECT_NE("", SteeredRotator().Message());
}

TEST_F(RotctldRotator, SilentOrAbsentDaemonIsNotReady) {
  // A daemon that stops answering: the read times out, no hang.
  InstallDaemon(daemon_.Port);
  ASSERT_TRUE(SteeredRotator().Ready());
  ::kill(daemon_.Pid, SIGSTOP);
  // The limit of 2 seconds below includes the 200 ms pause, so the read has to give up within 1.8.
  auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the last poll grow old
  EXPECT_FALSE(SteeredRotator().Ready());
  EXPECT_LT(SecondsSince(start), 2.0);
  // A suspended process keeps its sockets open, so nothing is refused and the message carries no
  // reason in brackets, unlike the one for the unused port.
  EXPECT_EQ("LPT1: rotctld 127.0.0.1:" + std::to_string(daemon_.Port) + " ei vastaa", SteeredRotator().Message());

  // Nothing listening at all: not ready, named, and no turn is tried.
  const int unused = FreeLoopbackPort();
  // Resets the program state and screen as well, so nothing from the silent daemon reaches the
  // second half. TearDown still deals with the suspended process.
  InstallDaemon(unused);
  EXPECT_EQ("LPT1: rotctld 127.0.0.1:" + std::to_string(unused) + " ei vastaa (Connection refused)",
            SteeredRotator().Message());
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;
  start = std::chrono::steady_clock::now();
  TurnAntenna();
  // Blank cells show that neither a turn nor a time-out was reported on row 25.
  EXPECT_EQ(std::string(46, ' '), TextAt(14, 25, 46));
  EXPECT_LT(SecondsSince(start), 1.0);
}
