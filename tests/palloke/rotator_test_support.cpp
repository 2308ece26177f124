#include "tests/palloke/rotator_test_support.h"

#include <memory>

#include "palloke/program_state.h"
#include "platform/parallel_port_backends.h"

namespace {

std::vector<RecordedWrite> Writes;

class RecordingPort : public ParallelPortDevice {
 public:
  explicit RecordingPort(std::unique_ptr<ParallelPortDevice> inner) : inner_(std::move(inner)) {}
  uint8_t ReadRegister(int offset) override { return inner_->ReadRegister(offset); }
  void WriteRegister(int offset, uint8_t value) override {
    Writes.push_back({offset, value});
    inner_->WriteRegister(offset, value);
  }
  std::string Message() override { return inner_->Message(); }

 private:
  std::unique_ptr<ParallelPortDevice> inner_;
};

}  // namespace

void InstallRecordedCard(const std::string& setting) {
  InstallParallelPortDevice(1, std::make_unique<RecordingPort>(MakeParallelPortDevice(setting, 1)));
  State.RotatorDataPort = 888;
  State.RotatorStatusPort = 889;
  State.RotatorControlPort = 890;
  Writes.clear();
}

const std::vector<RecordedWrite>& RecordedWrites() { return Writes; }
void ClearRecordedWrites() { Writes.clear(); }

std::vector<int> RecordedDataWrites() {
  std::vector<int> data;
  for (const auto& w : Writes)
    if (w.Offset == 0) data.push_back(w.Value);
  return data;
}

RotatorCalibrationRecord ExampleCalibration() {
  RotatorCalibrationRecord record{};
  record.CalStartBearing = 0;
  record.CalValuePerDegree = 0.5;
  record.CalStartValue = 20;
  record.CalEndValue = 200;
  record.CalEndMargin = 5;
  return record;
}

std::vector<uint8_t> CalibrationBytes(const RotatorCalibrationRecord& record) {
  std::vector<uint8_t> bytes(kCalibrationRecordSize);
  EncodeCalibrationRecord(record, bytes.data());
  return bytes;
}
