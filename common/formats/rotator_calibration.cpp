/*
 * Loads a calibration record and converts between bearings and card values along its straight
 * line; values moved by the wrap or a margin do not convert back exactly.
 */
#include "common/formats/rotator_calibration.h"

#include <cassert>
#include <cmath>
#include <cstdio>

bool ReadCalibrationFile(std::FILE* file, RotatorCalibrationRecord& record) {
  uint8_t bytes[kCalibrationRecordSize];
  size_t got = 0;
  if (file) {
    got = std::fread(bytes, 1, sizeof bytes, file);
    // Closed after a short read as well, so the caller must not use or close the file again.
    std::fclose(file);
  }
  if (got < sizeof bytes) return false;
  record = DecodeCalibrationRecord(bytes);
  return true;
}

double CardValueForBearing(const RotatorCalibrationRecord& cal, double bearingDeg) {
  double offsetDeg = bearingDeg - cal.CalStartBearing;
  // One turn is added or taken off at most, so the bearing should lie within a turn of
  // CalStartBearing.
  if (offsetDeg < 0) offsetDeg += 360;
  if (offsetDeg > 360) offsetDeg -= 360;
  double value = cal.CalValuePerDegree * offsetDeg + cal.CalStartValue;
  const double range = cal.CalEndValue - cal.CalStartValue;
  // With a range of 0 to 360 and 2 units per degree, an offset of 200 degrees gives 400, which
  // wraps to 40.
  if (value > cal.CalEndValue) value -= range;
  if (value < cal.CalStartValue) value += range;
  if (value >= cal.CalEndValue - cal.CalEndMargin) value = cal.CalEndValue - cal.CalEndMargin;
  if (value <= cal.CalStartValue + cal.CalEndMargin) value = cal.CalStartValue + cal.CalEndMargin;
  return value;
}

double BearingOfCardValue(const RotatorCalibrationRecord& cal, double value) {
  assert(cal.CalValuePerDegree != 0);
  const double bearing = cal.CalStartBearing + (value - cal.CalStartValue) / cal.CalValuePerDegree;
  const double wrapped = std::fmod(bearing, 360.0);
  // fmod keeps the sign of its argument, so -30 stays -30 and becomes 330 here.
  return wrapped < 0 ? wrapped + 360 : wrapped;
}
