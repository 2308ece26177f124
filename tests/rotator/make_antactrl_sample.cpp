// Writes the sample ANTACTRL.DTA: a rotator card whose values 0..255 cover
// bearings 0..360 degrees from north, kept 2 units clear of both ends.
// Usage: make_antactrl_sample OUTPUT
#include <cstdio>

#include "common/formats/rotator_calibration.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  RotatorCalibrationRecord record{};
  record.CalStartValue = 0;
  record.CalEndValue = 255;
  record.CalValuePerDegree = 255.0 / 360.0;
  record.CalStartBearing = 0;
  record.CalEndMargin = 2;
  uint8_t bytes[kCalibrationRecordSize];
  EncodeCalibrationRecord(record, bytes);
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file || std::fwrite(bytes, 1, sizeof bytes, file) != sizeof bytes || std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
