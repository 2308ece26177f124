// Typing a position: a Maidenhead locator on prompt row 1, or coordinates
// in decimal degrees or aaa.mmss (the full-screen station dialog or the
// prompt-row target dialog).
#pragma once
#include "common/short_string.h"
#include "palloke/geodesy/angles.h"

// Reads six keys on prompt row 1 until they form a locator, and gives it.
ShortString<6> ReadLocator();

enum CoordinateVariant { StationCoordinates, TargetCoordinates };

// Asks for the form (D or A), latitude and longitude, and gives the
// position with the longitude wrapped once.
LatLonDeg EnterCoordinates(CoordinateVariant variant);
