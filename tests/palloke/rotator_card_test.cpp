/*
 * Checks the rotator card from the calibration file up to the sweep that finds the antenna. A
 * simulated card is installed behind the parallel port, and the register writes are recorded, so
 * the tests can compare values and their order as well as the resulting Steering state. Time
 * passes on the platform clock through Delay, which lets the simulated antenna turn. Each test
 * begins with FreshRotatorState, because State and Steering are globals shared by all of them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "common/formats/rotator_calibration.h"
#include "palloke/rotator/rotator_card.h"
#include "platform/devices/port_devices.h"
#include "platform/parallel_port.h"
#include "platform/pc.h"
#include "tests/palloke/places_test_files.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// Both records are replaced whole, so no port, mode or calibration of an earlier case is carried
// over.
void FreshRotatorState() {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
}

// Control register values written, in order.
std::vector<int> ControlWrites() {
  std::vector<int> control;
  // Data writes are left out; the order among the control writes is kept.
  for (const auto& w : RecordedWrites())
    if (w.Offset == kPortControl) control.push_back(w.Value);
  return control;
}

// Runs at exit in the child of a death test. The bar after each row lets the pattern count the
// trailing blanks, such as 58 characters of text and 22 blanks in row 12.
void PrintMessageRows() { std::fprintf(stderr, "R12=%s|R14=%s|", RowText(12).c_str(), RowText(14).c_str()); }

}  // namespace

TEST(LoadRotatorCalibration, ReadsTheFirst38BytesOfAWholeRecord) {
  FreshRotatorState();
  UseFreshDataFolder();
  // The sizes are an exact record, one byte too many and a second record's length.
  for (size_t extra : {0u, 1u, 38u}) {
    std::vector<uint8_t> bytes = CalibrationBytes(ExampleCalibration());
    bytes.resize(bytes.size() + extra, 0x87);  // whatever follows is not read
    WriteDataFile("ANTACTRL.DTA", bytes);
    // Cleared in each round, so values loaded in the round before cannot pass for newly read ones.
    Steering.Calibration = RotatorCalibrationRecord{};
    GotoXY(1, 5);
    ConWrite("left over");
    LoadRotatorCalibration();
    EXPECT_EQ(20, Steering.Calibration.CalStartValue) << extra;
    EXPECT_EQ(200, Steering.Calibration.CalEndValue);
    EXPECT_EQ(0.5, Steering.Calibration.CalValuePerDegree);
    EXPECT_EQ(5, Steering.Calibration.CalEndMargin);
    EXPECT_EQ(std::string(80, ' '), RowText(5));  // the screen is cleared first
  }
}

TEST(LoadRotatorCalibrationDeathTest, ShortOrMissingFileShowsTheFileMessageAndExitsZero) {
  FreshRotatorState();
  UseFreshDataFolder();
  const char* expected =
      "R12=         Tiedosto ANTACTRL\\.DTA puuttuu tai on virheellinen {22}\\|"
      "R14=         Käytä ohjelmaa ROTKAL\\.COM ja lue ROTOHJE\\.DOC {27}\\|";
  std::vector<uint8_t> bytes = CalibrationBytes(ExampleCalibration());
  // One byte short of the 38 that a record needs: a short file is refused like a missing one.
  bytes.resize(37);
  WriteDataFile("ANTACTRL.DTA", bytes);
  EXPECT_EXIT({ std::atexit(PrintMessageRows); LoadRotatorCalibration(); },
              ::testing::ExitedWithCode(0), expected);
  setenv("PALLOKE_DATA", "/nonexistent-folder", 1);
  EXPECT_EXIT({ std::atexit(PrintMessageRows); LoadRotatorCalibration(); },
              ::testing::ExitedWithCode(0), expected);
}

// Channel 1 clears bit 3 and the other channel numbers tried here set it, even 2 and -1. With 0x05
// before, channel 1 leaves 0x05 and channel 0 gives 0x05 | 0x08 = 0x0D.
TEST(RotatorRegisters, ChannelBitIsTheOnlyControlBitChanged) {
  struct Case { int channel; int before; int after; };
  const Case cases[] = {
      {1, 0xFF, 0xF7}, {1, 0x08, 0x00}, {1, 0x05, 0x05},
      {0, 0x05, 0x0D}, {0, 0x0D, 0x0D}, {2, 0xF0, 0xF8}, {-1, 0x00, 0x08},
  };
  for (const auto& c : cases) {
    FreshRotatorState();
    InstallRecordedCard("sim");
    PortWrite(890, static_cast<uint8_t>(c.before));
    // The write that prepares the register must not count as one made by SelectRotatorChannel.
    ClearRecordedWrites();
    SelectRotatorChannel(static_cast<int16_t>(c.channel));
    // Exactly one control write is expected, also when the value stays the same.
    EXPECT_EQ(std::vector<int>{c.after}, ControlWrites()) << c.channel << " " << c.before;
  }
}

// The order matters: channel and data must stand on the lines before the strobe, bit 0 of the
// control register, goes up and down again.
TEST(RotatorRegisters, ValueGoesOutAsLowEightBitsThenAStrobePulse) {
  FreshRotatorState();
  InstallRecordedCard("sim:speed=1000");
  PortWrite(890, 0x04);  // a bit the card does not own, kept through it all
  ClearRecordedWrites();
  SendRotatorValue(0, 0x1A5);
  const std::vector<RecordedWrite>& w = RecordedWrites();
  ASSERT_EQ(4u, w.size());
  EXPECT_EQ(2, w[0].Offset);  // channel 0: bit 3 set
  EXPECT_EQ(0x0C, w[0].Value);
  EXPECT_EQ(0, w[1].Offset);  // data: low 8 bits of 0x1A5
  EXPECT_EQ(0xA5, w[1].Value);
  EXPECT_EQ(2, w[2].Offset);  // strobe high
  EXPECT_EQ(0x0D, w[2].Value);
  EXPECT_EQ(2, w[3].Offset);  // strobe low
  EXPECT_EQ(0x0C, w[3].Value);
  // At 1000 units a second even the full way of 255 units takes about a quarter of this second.
  Delay(1000);
  EXPECT_TRUE(RotatorOnTarget());  // the simulated card took 0xA5 and the antenna got there
}

// With no card the idle lines read as ready and on target, so only the automatic bit tells a
// missing card from a working one.
TEST(RotatorRegisters, StatusBitsOfTheSimulatedCard) {
  struct Case { const char* setting; bool ready; bool automatic; bool onTarget; };
  const Case cases[] = {
      {"sim", true, true, true},
      {"sim:manual", true, false, true},
      {"sim:notready", false, true, true},
      {"sim:noarrive", true, true, false},
      {"none", true, false, true},  // no card: every line idle (high)
  };
  for (const auto& c : cases) {
    FreshRotatorState();
    InstallRecordedCard(c.setting);
    EXPECT_EQ(c.ready, RotatorReady()) << c.setting;
    EXPECT_EQ(c.automatic, RotatorInAutoMode()) << c.setting;
    EXPECT_EQ(c.onTarget, RotatorOnTarget()) << c.setting;
  }
}

// From 100 to 150 at 10 units a second takes 5 seconds: after 4900 ms the antenna is at 149, and
// the last 100 ms bring it to the target.
TEST(SimulatedCard, TurnsAtItsSpeedOnThePlatformClock) {
  FreshRotatorState();
  InstallRecordedCard("sim:speed=10,start=100");
  SendRotatorValue(0, 150);
  EXPECT_FALSE(RotatorOnTarget());
  Delay(4900);  // 49 units of 50
  EXPECT_FALSE(RotatorOnTarget());
  Delay(100);
  EXPECT_TRUE(RotatorOnTarget());
  SelectRotatorChannel(1);  // a strobe on the other channel does not reach this card
  SendRotatorValue(1, 10);
  Delay(60000);
  EXPECT_TRUE(RotatorOnTarget());
  // An unknown option still gives a device, and its message names the port and the option.
  EXPECT_EQ("LPT1: sim: tuntematon valinta fast", MakeParallelPortDevice("sim:fast", 1)->Message());
}

TEST(SweepRotator, ManualSwitchWritesNothing) {
  FreshRotatorState();
  InstallRecordedCard("sim:manual");
  // Set by hand, to show that a sweep which cannot start leaves the check pending.
  Steering.CheckPending = true;
  SweepRotator();
  EXPECT_TRUE(RecordedWrites().empty());
  EXPECT_EQ(RotatorModeKind::kUnconfirmed, Steering.Mode);
  EXPECT_TRUE(Steering.CheckPending);
}

// The sweep sends 0, 1, 2 and so on until the card reports arrival, so an antenna at 100 takes the
// 101 values 0 to 100. At 255 as many values go out as when nothing is found, 256, so the mode has
// to tell the two apart.
TEST(SweepRotator, StopsAtThePresentDirection) {
  struct Case { const char* setting; size_t transfers; bool found; };
  const Case cases[] = {
      {"sim:start=0", 1, true},
      {"sim:start=100", 101, true},
      {"sim:start=255", 256, true},
      {"sim:noarrive", 256, false},
  };
  for (const auto& c : cases) {
    FreshRotatorState();
    InstallRecordedCard(c.setting);
    Steering.CheckPending = true;
    SweepRotator();
    const std::vector<int> data = RecordedDataWrites();
    ASSERT_EQ(c.transfers, data.size()) << c.setting;
    for (size_t v = 0; v < data.size(); ++v) EXPECT_EQ(static_cast<int>(v), data[v]);
    EXPECT_EQ(c.found ? RotatorModeKind::kAutomatic : RotatorModeKind::kUnconfirmed, Steering.Mode) << c.setting;
    // Only a found direction clears the pending check.
    EXPECT_EQ(!c.found, Steering.CheckPending);
  }
}
