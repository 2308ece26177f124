// Six-character Maidenhead locators: validation and the conversions to and
// from a position.
#pragma once
#include "common/short_string.h"
#include "palloke/geodesy/angles.h"

// Whether the six characters of `text` form a locator by the typed entry's
// rule (LocatorKeyFits of locator_text.h).
bool LocatorIsValid(const char* text);
// The centre of the subsquare of the six characters of `locator`, as its
// letters give it: "ZZ" goes beyond 180 east, unwrapped (ReadLocatorText
// of locator_text.h, which reads the other lengths too).
LatLonDeg PositionOfLocator(const char* locator);
// The locator of a position, the longitude wrapped once into -180..180
// first. A position far beyond the earth gives '?' where a character would
// fall outside one byte.
ShortString<6> LocatorOf(double latDeg, double lonDeg);
