// Typing a position: a Maidenhead locator on prompt row 1, or coordinates
// in decimal degrees or aaa.mmss (the full-screen station dialog or the
// prompt-row target dialog).
#pragma once
#include "common/short_string.h"
#include "palloke/geodesy/angles.h"

// Reads a locator on prompt row 1 and gives it: six characters, or four and
// Enter (a square, given as its middle subsquare: FN31 is FN31MM);
// Backspace edits.
ShortString<6> ReadLocator();

enum CoordinateVariant { StationCoordinates, TargetCoordinates };

// Asks for the form (D or A), latitude and longitude, and gives the
// position with the longitude wrapped once.
LatLonDeg EnterCoordinates(CoordinateVariant variant);
