// Angles and positions: the aaa.mmss notation, printed degrees, minutes and
// seconds, the longitude wrap and a position with its radians, sine and
// cosine.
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

// A position as typed or read, in degrees north and east.
struct LatLonDeg {
  double LatDeg;
  double LonDeg;
};

// A position in degrees, north and east positive, with what the great-circle
// formulas take from it. The degrees are kept as given: no range check, no
// wrap (callers wrap the longitude where the program always did).
struct GeoPosition {
  double LatDeg;  // latitude, degrees
  double LonDeg;  // longitude, degrees
  double LatRad;  // latitude, radians
  double LonRad;  // longitude, radians
  double SinLat;  // sine of the latitude
  double CosLat;  // cosine of the latitude
};
// The position at `latDeg`, `lonDeg`, its radians by the program's own
// degrees per radian.
GeoPosition PositionAt(double latDeg, double lonDeg);
