// A rotator card behind LPT1 for the rotator tests: any port device, with
// every register write recorded.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/formats/rotator_calibration.h"

struct RecordedWrite {
  int Offset;     // 0 data, 2 control
  uint8_t Value;
};

// Installs the device named by `setting` ("sim:speed=0,start=0") behind
// LPT `lpt` (for "rotctld:HOST:PORT" the direct rotator, the port without a
// card), sets the rotator port fields to that port and clears the
// record of writes and screens.
void InstallRecordedCard(const std::string& setting, int lpt = 1);
// Register writes since the card was installed (or since ClearRecordedWrites).
const std::vector<RecordedWrite>& RecordedWrites();
void ClearRecordedWrites();
// The screen at a status read: 25 rows of text (UTF-8) and their attributes.
struct ScreenSnapshot {
  std::vector<std::string> Rows;
  std::vector<std::vector<int>> Attributes;
  int AttributeAt(int column, int row) const { return Attributes[row - 1][column - 1]; }
};
// The screen at each status read that found it changed since the previous
// one: what the user sees while the card is asked.
const std::vector<ScreenSnapshot>& ScreensAtStatusReads();
// Status register reads since the card was installed.
int StatusReads();
// Data bytes written so far, in order.
std::vector<int> RecordedDataWrites();

// The calibration of the examples: start bearing 0, 0.5 units a degree,
// card range 20..200, margin 5.
RotatorCalibrationRecord ExampleCalibration();
// The 38 bytes of a record.
std::vector<uint8_t> CalibrationBytes(const RotatorCalibrationRecord& record);
