// The record of ANTACTRL.DTA: how the rotator card's values map to compass
// bearings. 38 bytes, little-endian:
//
//   offset size type     field
//        0    2 int16    CalReserved1       (not interpreted)
//        2    6 Real48   CalStartValue      card value at CalStartBearing; low end of the range
//        8    6 Real48   CalEndValue        high end of the card range
//       14    6 Real48   CalValuePerDegree  card units per degree of bearing
//       20    6 Real48   CalStartBearing    bearing, degrees, of CalStartValue
//       26    6 Real48   CalReserved2       (not interpreted)
//       32    6 Real48   CalEndMargin       card units kept clear of both ends
//
// The codec, the file reader and the value <-> bearing mapping live here so
// that the program, the data tool and the port bridge that plays the card
// share one reading of the format. No screen, no global state: callers open
// the file (the platform's OpenDataFile) and pass it in.
#pragma once
#include <cstdint>
#include <cstdio>

#include "common/real48.h"

constexpr int kCalibrationRecordSize = 38;

struct RotatorCalibrationRecord {
  int16_t CalReserved1;       // written by the calibration program only
  double CalStartValue;       // card units at CalStartBearing; low end of the range
  double CalEndValue;         // card units, high end of the range
  double CalValuePerDegree;   // card units per degree of bearing
  double CalStartBearing;     // degrees, bearing of CalStartValue
  double CalReserved2;        // written by the calibration program only
  double CalEndMargin;        // card units kept clear of both ends of the range
};

inline RotatorCalibrationRecord DecodeCalibrationRecord(const uint8_t bytes[kCalibrationRecordSize]) {
  RotatorCalibrationRecord record{};
  record.CalReserved1 = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
  record.CalStartValue = DecodeReal48(bytes + 2);
  record.CalEndValue = DecodeReal48(bytes + 8);
  record.CalValuePerDegree = DecodeReal48(bytes + 14);
  record.CalStartBearing = DecodeReal48(bytes + 20);
  record.CalReserved2 = DecodeReal48(bytes + 26);
  record.CalEndMargin = DecodeReal48(bytes + 32);
  return record;
}

// False when a value did not fit the 6-byte real (it is then saturated).
inline bool EncodeCalibrationRecord(const RotatorCalibrationRecord& record,
                                    uint8_t bytes[kCalibrationRecordSize]) {
  const uint16_t reserved = static_cast<uint16_t>(record.CalReserved1);
  bytes[0] = static_cast<uint8_t>(reserved & 0xFF);
  bytes[1] = static_cast<uint8_t>(reserved >> 8);
  bool fits = EncodeReal48(record.CalStartValue, bytes + 2);
  fits = EncodeReal48(record.CalEndValue, bytes + 8) && fits;
  fits = EncodeReal48(record.CalValuePerDegree, bytes + 14) && fits;
  fits = EncodeReal48(record.CalStartBearing, bytes + 20) && fits;
  fits = EncodeReal48(record.CalReserved2, bytes + 26) && fits;
  fits = EncodeReal48(record.CalEndMargin, bytes + 32) && fits;
  return fits;
}

// Reads the first record of an open calibration file and closes it; false
// when `file` is null (it could not be opened) or holds less than one whole
// record (`record` is then left as it was). Bytes after the first record
// are not read.
bool ReadCalibrationFile(std::FILE* file, RotatorCalibrationRecord& record);

// The card value that turns the antenna to `bearingDeg`: the offset from
// CalStartBearing taken into 0..360, wrapped by the card range, and kept
// CalEndMargin clear of both ends (in that order, as the card expects).
double CardValueForBearing(const RotatorCalibrationRecord& calibration, double bearingDeg);
// The bearing, 0..360 degrees, that the card turns to for `value`: the
// straight line through CalStartValue at CalStartBearing, without the range
// wrap or the margins. CalValuePerDegree must not be 0.
double BearingOfCardValue(const RotatorCalibrationRecord& calibration, double value);
