// One reader of Maidenhead locators as text, for a typed locator and for
// one that comes over the network: 2, 4, 6 or 8 characters, letters of
// either case. A shorter locator stands for its middle (a square is its
// middle subsquare, FN31 = FN31MM, as WSJT-X computes its distances; a
// field is its centre), an 8-character one for the centre of its extended
// square.
#pragma once
#include <string>

// Which letters the letter places take.
enum class LocatorLetters {
  kStandard,   // fields A-R, subsquares A-X: a real place on the earth
  kAnyLetter,  // A-Z everywhere, as the typed entry always took (beyond the
               // standard letters the position lies off the earth)
};

struct LocatorReading {
  bool Valid = false;
  double LatDeg = 0;    // the position the locator stands for
  double LonDeg = 0;
  std::string Text;     // as read, upper-cased (the subsquare's "MM" not added)
};

LocatorReading ReadLocatorText(const std::string& text, LocatorLetters letters);
// Whether `key` (upper-cased) may stand at place 1..8 of a locator by the
// typed entry's rule: letters at 1, 2, 5, 6, digits at 3, 4, 7, 8.
bool LocatorKeyFits(int position, int key);
