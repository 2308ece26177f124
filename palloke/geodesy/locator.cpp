/*
 * Converts six-character locators to and from positions. Reading goes through the shared text
 * reader; writing peels off field, square and subsquare in turn, keeping the remainder for the
 * next.
 */
#include "palloke/geodesy/locator.h"

#include <string>

#include "common/number_rules.h"
#include "palloke/geodesy/locator_text.h"

bool LocatorIsValid(const char* text) {
  for (int i = 0; i < 6; ++i)
    if (!LocatorKeyFits(i + 1, static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// The reading's Valid flag is dropped: text that fails to read gives 0, 0.
LatLonDeg PositionOfLocator(const char* locator) {
  const LocatorReading reading = ReadLocatorText(std::string(locator, 6), LocatorLetters::kAnyLetter);
  return {reading.LatDeg, reading.LonDeg};
}

namespace {
// A character code from a computed value; values beyond one byte (a
// position far outside the earth) show as '?'.
char LocatorChar(double code) {
  // The negated test catches NaN too.
  if (!(code >= 0 && code <= 255)) return '?';
  return static_cast<char>(static_cast<unsigned char>(code));
}
}  // namespace

// Example: 60.17, 24.94 gives x 10.247, y 15.017: field KP, square 20, then remainders 0.47 and
// 0.17 give LE.
ShortString<6> LocatorOf(double latDeg, double lonDeg) {
  double x = (NormalizeLongitude(lonDeg) + 180) / 20;
  double y = (latDeg + 90) / 10;
  const double f1 = IntPart(x), f2 = IntPart(y);
  x = (x - f1) * 10;
  y = (y - f2) * 10;
  const double s1 = IntPart(x), s2 = IntPart(y);
  const char text[6] = {LocatorChar(65 + f1), LocatorChar(65 + f2), LocatorChar(48 + s1), LocatorChar(48 + s2),
                        LocatorChar(IntPart((x - s1) * 24 + 65)), LocatorChar(IntPart((y - s2) * 24 + 65))};
  ShortString<6> locator;
  locator.Assign(text, 6);
  return locator;
}
