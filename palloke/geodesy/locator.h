// Six-character Maidenhead locators: validation and the conversions to and
// from a position.
#pragma once
#include "common/short_string.h"
#include "palloke/geodesy/angles.h"

// Whether `key` (already upper-cased) belongs at position 1..6 of a
// locator: letters A to Z at 1, 2, 5 and 6, digits at 3 and 4.
bool LocatorKeyFits(int position, int key);
// Whether the six characters of `text` form a locator by that rule.
bool LocatorIsValid(const char* text);
// The centre of the subsquare of the six characters of `locator`, as its
// letters give it: "ZZ" goes beyond 180 east, unwrapped.
LatLonDeg PositionOfLocator(const char* locator);
// The locator of a position, the longitude wrapped once into -180..180
// first. A position far beyond the earth gives '?' where a character would
// fall outside one byte.
ShortString<6> LocatorOf(double latDeg, double lonDeg);
