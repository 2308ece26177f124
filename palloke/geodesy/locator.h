// Six-character Maidenhead locators: keyboard entry, validation and the
// conversions to and from a position (LocatorText, LocatorLat, LocatorLon).
#pragma once

// Whether `key` (already upper-cased) belongs at position 1..6 of a
// locator: letters A to Z at 1, 2, 5 and 6, digits at 3 and 4.
bool LocatorKeyFits(int position, int key);
// Whether the six characters of `text` form a locator by that rule.
bool LocatorIsValid(const char* text);
// Reads six keys on prompt row 1 until they form a locator; leaves it in
// LocatorText and the centre of its subsquare in LocatorLat, LocatorLon.
void ReadLocator();
// The centre of the subsquare of the six characters, into LocatorLat/Lon.
void LocatorToPosition(const char* locator);
// The locator of LocatorLat, LocatorLon into LocatorText. LocatorLon is
// left wrapped once into -180..180, so callers set both before each call.
void PositionToLocator();
