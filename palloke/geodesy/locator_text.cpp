#include "palloke/geodesy/locator_text.h"

namespace {

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The highest letter of each letter place by the standard.
char StandardLastLetter(int position) { return position <= 2 ? 'R' : 'X'; }

}  // namespace

bool LocatorKeyFits(int position, int key) {
  if (position == 3 || position == 4 || position == 7 || position == 8) return key >= '0' && key <= '9';
  return key >= 'A' && key <= 'Z';
}

LocatorReading ReadLocatorText(const std::string& text, LocatorLetters letters) {
  LocatorReading reading;
  const size_t length = text.size();
  if (length != 2 && length != 4 && length != 6 && length != 8) return reading;
  for (size_t i = 0; i < length; ++i) {
    const char c = UpperCase(text[i]);
    const int position = static_cast<int>(i) + 1;
    if (!LocatorKeyFits(position, static_cast<unsigned char>(c))) return reading;
    const bool letterPlace = position == 1 || position == 2 || position == 5 || position == 6;
    if (letters == LocatorLetters::kStandard && letterPlace && c > StandardLastLetter(position)) return reading;
    reading.Text.push_back(c);
  }
  const auto code = [&reading](size_t i) { return static_cast<double>(static_cast<unsigned char>(reading.Text[i])); };
  // The field's south-west corner, then finer parts; each given place adds
  // its part, the first missing one the middle of what is left.
  double lon = (code(0) - 65) * 20 - 180;
  double lat = (code(1) - 65) * 10 - 90;
  if (length == 2) {
    reading.LonDeg = lon + 10;
    reading.LatDeg = lat + 5;
    reading.Valid = true;
    return reading;
  }
  lon += (code(2) - 48) * 2;
  lat += code(3) - 48;
  // The subsquare: given, or the middle one (M, M) of a square.
  const double subLon = length >= 6 ? code(4) : 'M';
  const double subLat = length >= 6 ? code(5) : 'M';
  if (length <= 6) {
    // The centre of the subsquare, in the old program's own terms.
    reading.LonDeg = lon + (subLon - 64.5) / 12;
    reading.LatDeg = lat + (subLat - 64.5) / 24;
  } else {
    reading.LonDeg = lon + (subLon - 65) / 12 + (code(6) - 48 + 0.5) / 120;
    reading.LatDeg = lat + (subLat - 65) / 24 + (code(7) - 48 + 0.5) / 240;
  }
  reading.Valid = true;
  return reading;
}
