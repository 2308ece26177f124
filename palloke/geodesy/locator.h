// Six-character Maidenhead locators: keyboard entry, validation and the
// conversions to and from a position (LocatorText, LocatorLat, LocatorLon).
#pragma once

// Whether the six characters of `text` form a locator by that rule.
bool LocatorIsValid(const char* text);
// Reads a locator on prompt row 1: six characters, or four and Enter (a
// square, taken as its middle subsquare); Backspace edits. Leaves it in
// LocatorText (six characters) and the centre of its subsquare in
// LocatorLat, LocatorLon.
void ReadLocator();
// The centre of the subsquare of the six characters, into LocatorLat/Lon.
void LocatorToPosition(const char* locator);
// The locator of LocatorLat, LocatorLon into LocatorText. LocatorLon is
// left wrapped once into -180..180, so callers set both before each call.
void PositionToLocator();
