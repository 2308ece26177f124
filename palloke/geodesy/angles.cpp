/*
 * Converts angles between decimal degrees, a packed degrees.MMSS number and a text field, and
 * derives a position's radians, sines and cosines together so that they agree. PositionAt takes
 * the longitude as given, without folding it.
 */
#include "palloke/geodesy/angles.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "palloke/typed_constants.h"

double ParseDegMinSec(double degMinSec) {
  const bool negative = degMinSec < 0;
  const double a = std::fabs(degMinSec);
  // The minutes and seconds are the four decimals of the rounded text.
  const std::string text = FormatFixed(a, 8, 4);
  // Indexing from the end makes leading blanks harmless: 60.1530 gives 15 minutes and 30 seconds,
  // so 60.2583 degrees.
  const size_t n = text.size();
  const double minutes = (text[n - 4] - '0') * 10 + (text[n - 3] - '0');
  const double seconds = (text[n - 2] - '0') * 10 + (text[n - 1] - '0');
  const double degrees = IntPart(a) + minutes / 60 + seconds / 3600;
  return negative ? -degrees : degrees;
}

namespace {
std::string TwoDigits(double value) {
  std::string text = FormatInteger(RoundToLong(value), 2);
  if (text[0] == ' ') text[0] = '0';
  return text;
}
}  // namespace

ShortString<13> FormatDegMinSec(double degrees) {
  double t = degrees;
  const double a = std::fabs(degrees);
  double m = FracPart(a) * 60;
  // The small addition keeps 29.99999 seconds from being cut to 29. It can also reach 60, hence
  // the carries below: 12.99999999 becomes 13 degrees 0 minutes 0 seconds.
  double s = IntPart(FracPart(m) * 60 + 0.0001);  // truncated, not rounded
  m = IntPart(m);
  if (s >= 60) {
    m = m + 1;
    s = 0;
  }
  if (m >= 60) {
    m = 0;
    // The carry goes away from zero, so negative angles grow in size too.
    t = t >= 0 ? t + 1 : t - 1;
  }
  std::string degreeField = FormatInteger(RoundToLong(IntPart(t)), 4);
  // Truncation turns -0.5 into 0 and would lose the sign.
  if (degreeField == "   0" && t < 0) degreeField = "-  0";
  const std::string text = degreeField + "  " + TwoDigits(m) + "' " + TwoDigits(s) + "\"";
  ShortString<13> result;
  result.Assign(text.c_str(), text.size());
  return result;
}

// Folds by one turn at most, so input must lie within -540...540: 190 becomes -170, while 180 and
// -180 both stay.
double NormalizeLongitude(double lonDeg) {
  if (lonDeg > 180) lonDeg -= 360;
  if (lonDeg < -180) lonDeg += 360;
  return lonDeg;
}

GeoPosition PositionAt(double latDeg, double lonDeg) {
  GeoPosition position;
  position.LatDeg = latDeg;
  position.LonDeg = lonDeg;
  position.LatRad = latDeg / kDegreesPerRadianAsTyped;
  position.LonRad = lonDeg / kDegreesPerRadianAsTyped;
  position.SinLat = std::sin(position.LatRad);
  position.CosLat = std::cos(position.LatRad);
  return position;
}
