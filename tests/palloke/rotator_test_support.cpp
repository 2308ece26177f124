/*
 * Keeps, in file-wide state, what passes through a parallel port device: register writes, the
 * status read count and the screens seen at those reads. InstallRecordedCard wraps the device in a
 * RecordingPort and empties all three, so a test installs first, runs the code under test, then
 * asks the accessors. Those returning references show the live vectors, which the next install
 * empties.
 */
#include "tests/palloke/rotator_test_support.h"

#include <memory>

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "platform/devices/port_devices.h"
#include "platform/devices/rotctld_rotator.h"
#include "tests/support/headless_fixture.h"

namespace {

std::vector<RecordedWrite> Writes;
std::vector<ScreenSnapshot> Screens;
int StatusReadCount = 0;

// Compares with the last kept screen only: screens A, A, B, A leave A, B, A, so a long polling
// loop adds one entry per change.
void SnapshotScreenIfChanged() {
  ScreenSnapshot now;
  for (int row = 1; row <= 25; ++row) {
    now.Rows.push_back(RowText(row));
    now.Attributes.emplace_back();
    for (int column = 1; column <= 80; ++column) now.Attributes.back().push_back(AttributeAt(column, row));
  }
  if (Screens.empty() || Screens.back().Rows != now.Rows || Screens.back().Attributes != now.Attributes)
    Screens.push_back(now);
}

class RecordingPort : public ParallelPortDevice {
 public:
  explicit RecordingPort(std::unique_ptr<ParallelPortDevice> inner) : inner_(std::move(inner)) {}
  uint8_t ReadRegister(int offset) override {
    if (offset == kPortStatus) {
      ++StatusReadCount;
      SnapshotScreenIfChanged();
    }
    return inner_->ReadRegister(offset);
  }
  void WriteRegister(int offset, uint8_t value) override {
    Writes.push_back({offset, value});
    inner_->WriteRegister(offset, value);
  }
  std::string Message() override { return inner_->Message(); }

 private:
  std::unique_ptr<ParallelPortDevice> inner_;
};

}  // namespace

void InstallRecordedCard(const std::string& setting, int lpt) {
  // A daemon setting is a direct rotator; any other leaves the card.
  const bool direct = setting.rfind("rotctld:", 0) == 0 && setting.size() > 8;
  // The prefix is 8 characters long, so a bare "rotctld:" counts as no daemon and passes null.
  InstallDirectRotator(lpt, direct ? MakeRotctldRotator(setting.substr(8), lpt) : nullptr);
  InstallParallelPortDevice(lpt, std::make_unique<RecordingPort>(MakeParallelPortDevice(setting, lpt)));
  const int16_t base = lpt == 1 ? 888 : 632;
  Steering.DataPort = base;
  Steering.StatusPort = static_cast<int16_t>(base + 1);
  Steering.ControlPort = static_cast<int16_t>(base + 2);
  // Cleared last, so that accesses made during installation do not count.
  Writes.clear();
  Screens.clear();
  StatusReadCount = 0;
}

int StatusReads() { return StatusReadCount; }

const std::vector<ScreenSnapshot>& ScreensAtStatusReads() { return Screens; }

const std::vector<RecordedWrite>& RecordedWrites() { return Writes; }
void ClearRecordedWrites() { Writes.clear(); }

std::vector<int> RecordedDataWrites() {
  std::vector<int> data;
  for (const auto& w : Writes)
    if (w.Offset == kPortData) data.push_back(w.Value);
  return data;
}

RotatorCalibrationRecord ExampleCalibration() {
  // The 180 units between 20 and 200, at 0.5 a degree, span 360 degrees.
  RotatorCalibrationRecord record{};
  record.CalStartBearing = 0;
  record.CalValuePerDegree = 0.5;
  record.CalStartValue = 20;
  record.CalEndValue = 200;
  record.CalEndMargin = 5;
  return record;
}

std::vector<uint8_t> CalibrationBytes(const RotatorCalibrationRecord& record) {
  // Sized beforehand because the encoder writes through a bare pointer.
  std::vector<uint8_t> bytes(kCalibrationRecordSize);
  EncodeCalibrationRecord(record, bytes.data());
  return bytes;
}
