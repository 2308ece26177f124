// Angles and positions: the aaa.mmss notation, printed degrees, minutes and
// seconds, the longitude wrap and the two stored positions with their
// radians, sine and cosine.
#pragma once
#include "common/short_string.h"

// An angle typed as aaa.mmss (degrees, two digits of minutes, two of
// seconds) in decimal degrees. Minutes and seconds of 60 or more add as they
// stand.
double ParseDegMinSec(double degMinSec);
// The 13-character text "  60  30' 15\"" of an angle in decimal degrees;
// seconds are truncated, "-  0" marks an angle between -1 and 0 degrees.
ShortString<13> FormatDegMinSec(double degrees);
// Wraps a longitude once: above 180 subtract 360, then below -180 add 360.
double NormalizeLongitude(double lonDeg);
// Store a position in degrees and derive radians, sine and cosine.
void SetStationPosition(double latDeg, double lonDeg);
void SetTargetPosition(double latDeg, double lonDeg);
