// A rotator card behind LPT1 for the rotator tests: any port device, with
// every register write recorded.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "palloke/rotator/calibration_record.h"

struct RecordedWrite {
  int Offset;     // 0 data, 2 control
  uint8_t Value;
};

// Installs the device named by `setting` ("sim:speed=0,start=0") behind
// LPT1, sets the rotator port fields to LPT1 and clears the record of writes.
void InstallRecordedCard(const std::string& setting);
// Register writes since the card was installed (or since ClearRecordedWrites).
const std::vector<RecordedWrite>& RecordedWrites();
void ClearRecordedWrites();
// Data bytes strobed so far, in order.
std::vector<int> RecordedDataWrites();

// The calibration of the examples: start bearing 0, 0.5 units a degree,
// card range 20..200, margin 5.
RotatorCalibrationRecord ExampleCalibration();
// The 38 bytes of a record.
std::vector<uint8_t> CalibrationBytes(const RotatorCalibrationRecord& record);
