/*
 * Runs the SetUpRotator dialog with queued keys against simulated, missing and failing ports. A
 * yes leads through the port choice and the calibration file to a check of the card, and a failed
 * check may be repeated until the user declines. The test support keeps a screen snapshot at each
 * status read, which shows what the user saw during the check, after the dialog itself has cleared
 * the screen. FreshSetUp must run before keys are queued or a special device is installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/rotator_setup.h"
#include "platform/parallel_port.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/palloke/places_test_files.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// The calibration file is written because loading it ends the program when it is missing. The port
// numbers are set to zero last, so any number found afterwards comes from the dialog.
void FreshSetUp(const std::string& card, int lpt) {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  TextColor(14);
  UseFreshDataFolder();
  WriteDataFile("ANTACTRL.DTA", CalibrationBytes(ExampleCalibration()));
  InstallRecordedCard(card, lpt);
  InstallRecordedCard("none", lpt == 1 ? 2 : 1);  // the other port has no card
  Steering.DataPort = Steering.StatusPort = Steering.ControlPort = 0;
}

// For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the result is an empty
// string.
std::string Trimmed(const std::string& row) { return row.substr(0, row.find_last_not_of(' ') + 1); }

}  // namespace

TEST(SetUpRotatorDeathTest, NoSteeringReadsNoFileAndTouchesNoPort) {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  UseFreshDataFolder();  // no ANTACTRL.DTA: reading it would end the program with code 0
  InstallRecordedCard("sim", 1);
  // The child keeps the outcomes apart by exit code: 42 when nothing was touched, 43 when
  // something was, and 0 if the program ended over the missing calibration file.
  EXPECT_EXIT(
      {
        QueueKeys("xE");
        SetUpRotator();
        const bool untouched = RecordedWrites().empty() && StatusReads() == 0 && !State.RotatorEnabled;
        std::exit(untouched && RowText(10) == std::string(80, ' ') ? 42 : 43);
      },
      ::testing::ExitedWithCode(42), "");
}

// Port numbers 0 and 3 and the text abc are refused and asked again, while 1.0 counts as 1. The
// status and control registers follow the data port: 632 gives 633 and 634.
TEST(SetUpRotator, PortChoiceAndCheckInAutomaticMode) {
  struct Case { const char* keys; int lpt; int16_t data; };
  const Case cases[] = {
      {"K2{Enter}xx", 2, 632},
      {"k3{Enter}1.0{Enter}xx", 1, 888},
      {"K0{Enter}abc{Enter}1{Enter}xx", 1, 888},
  };
  for (const auto& c : cases) {
    FreshSetUp("sim:start=10", c.lpt);
    QueueKeys(c.keys);
    SetUpRotator();
    // An empty queue shows that the dialog asked exactly as many questions as the case has answers
    // for.
    EXPECT_TRUE(Pc.KeyQueue.empty()) << c.keys;
    EXPECT_EQ(c.lpt, Steering.LptChoice);
    EXPECT_EQ(c.data, Steering.DataPort);
    EXPECT_EQ(c.data + 1, Steering.StatusPort);
    EXPECT_EQ(c.data + 2, Steering.ControlPort);
    EXPECT_TRUE(State.RotatorEnabled);
    EXPECT_FALSE(Steering.CheckPending);
    EXPECT_TRUE(Steering.Mode == RotatorModeKind::kAutomatic);
    // Values 0 to 10 make eleven transfers.
    EXPECT_EQ(11u, RecordedDataWrites().size());  // the sweep found the antenna at 10
    EXPECT_EQ(std::string(80, ' '), RowText(17));  // cleared at the end
    EXPECT_EQ(20, Steering.Calibration.CalStartValue);

    // What the screen showed while the card was checked.
    ASSERT_FALSE(ScreensAtStatusReads().empty());
    // Rows counts from zero, so Rows[9] is screen row 10, while AttributeAt takes column and row
    // counted from one.
    const ScreenSnapshot& screen = ScreensAtStatusReads().front();
    EXPECT_EQ(std::string(27, ' ') + "Rinnakkaisliitäntä Lpt" + std::to_string(c.lpt), Trimmed(screen.Rows[9]));
    EXPECT_EQ("         Antennin suuntaus toimii, kun suunnanohjauskortti on kytketty", Trimmed(screen.Rows[11]));
    EXPECT_EQ("                             automaattiohjaukselle", Trimmed(screen.Rows[12]));
    EXPECT_EQ("       Jos käytät antennin ohjausta, kytke se NYT automaattiohjaukselle !", Trimmed(screen.Rows[14]));
    EXPECT_EQ(std::string(19, ' ') + "Antennin ohjaustila tarkistetaan.  QRX...", Trimmed(screen.Rows[16]));
    EXPECT_EQ("", Trimmed(screen.Rows[21]));  // no complaint from the port
    EXPECT_EQ(0x0A, screen.AttributeAt(28, 10));
    EXPECT_EQ(0x0B, screen.AttributeAt(8, 15));
    EXPECT_EQ(0x0E, screen.AttributeAt(20, 17));
  }
}

// The reads show where each check stops. A card that is not ready ends it at the first read, a
// manual switch at the second, and one that never arrives needs those two and one for each of 256
// sweep values, 258. The totals are doubled because K at the retry question runs the check once
// more before E declines.
TEST(SetUpRotator, FailedCheckOffersRetryUntilDeclined) {
  struct Case { const char* card; int readsPerCheck; };
  const Case cases[] = {{"sim:manual", 2}, {"sim:notready", 1}, {"sim:noarrive", 258}};
  for (const auto& c : cases) {
    FreshSetUp(c.card, 1);
    QueueKeys("K1{Enter}xqKxE");  // a wrong key at the retry question is asked again
    SetUpRotator();
    EXPECT_TRUE(Pc.KeyQueue.empty()) << c.card;
    EXPECT_EQ(2 * c.readsPerCheck, StatusReads()) << c.card;
    EXPECT_FALSE(State.RotatorEnabled);
    EXPECT_TRUE(Steering.CheckPending);
    EXPECT_EQ(RotatorModeKind::kUnconfirmed, Steering.Mode);
  }
}

// The parent folder does not exist, so opening fails with the system's own error text. The dialog
// still reads the status and reaches the retry question, which E answers.
TEST(SetUpRotator, PortThatCannotBeOpenedIsNamedAndTheRunGoesOn) {
  FreshSetUp("ppdev:/nonexistent/parport0", 1);
  QueueKeys("K1{Enter}xE");
  SetUpRotator();
  EXPECT_FALSE(State.RotatorEnabled);
  ASSERT_FALSE(ScreensAtStatusReads().empty());
  EXPECT_EQ("LPT1: /nonexistent/parport0 ei aukea (No such file or directory)",
            Trimmed(ScreensAtStatusReads().front().Rows[21]));
  EXPECT_EQ(0x0C, ScreensAtStatusReads().front().AttributeAt(1, 22));
}

TEST(SetUpRotator, DeviceThatFailsDuringTheCheckIsNamedBeforeTheRetry) {
  // Reachable when the dialog starts, lost at its first status read; each
  // status read notes what row 22 shows.
  static std::vector<std::string> row22AtReads;
  class LostDuringCheck : public ParallelPortDevice {
   public:
    uint8_t ReadRegister(int offset) override {
      // Only the status register, offset 1, counts as a read of the check.
      if (offset != 1) return 0;
      row22AtReads.push_back(RowText(22));
      // Set after the row is noted, so the first note shows the screen from before the loss.
      lost_ = true;
      return 0x47;  // not ready
    }
    void WriteRegister(int, uint8_t) override {}
    std::string Message() override { return lost_ ? "LPT1: laite katosi" : ""; }

   private:
    bool lost_ = false;
  };
  // The list is static because a local class cannot use the function's automatic variables; it is
  // therefore emptied before use.
  row22AtReads.clear();
  FreshSetUp("none", 1);
  // Must follow FreshSetUp, which installs its own device on the same port.
  InstallParallelPortDevice(1, std::make_unique<LostDuringCheck>());
  QueueKeys("K1{Enter}xKxE");
  SetUpRotator();
  EXPECT_FALSE(State.RotatorEnabled);
  // One read for each check, since a card that is not ready ends it at once.
  ASSERT_EQ(2u, row22AtReads.size());
  EXPECT_EQ("", Trimmed(row22AtReads[0]));
  EXPECT_EQ("LPT1: laite katosi", Trimmed(row22AtReads[1]));  // shown before the retry
}
