// The global record of LINKAARI. The dialog sets the inputs, the crossing
// computation and the diagram set the results; every field is zero, false
// or empty at start. Angles are degrees unless the name says Rad.
#pragma once
#include <cstdint>

#include "common/short_string.h"

// Why a latitude has no crossing point on the line.
enum class RejectionKind : int16_t {
  kNone = 0,                // the line crosses the latitude
  kBeyondHalfCircle = 1,    // only beyond the line's 180 degrees
  kAboveHighest = 2,        // above the highest latitude the line reaches
};

// What the dialog reads next; the letters are the keys of its menu.
enum class EntryModeKind : char {
  kFirstPass = 'T',    // bearing, latitude and spacing
  kNewBearing = 'S',   // a new bearing; latitude and spacing are kept
  kNewLatitude = 'L',  // a new latitude and spacing; the bearing is kept
  kStop = 'X',         // the end
};

struct CalculatorState {
  // ------------------------------------------------------------ constants
  double RadiansPerDegree;          // pi/180, set first of all

  // --------------------------------------------------------------- inputs
  double StationLat;                // station latitude, north positive, -90 < lat < 90
  double StationLon;                // station longitude, east positive, -180...180
  double MeridianSpacingDeg;        // G: spacing of the map's longitude lines, degrees, > 0
  double LineBearing;               // bearing of the line from the station, degrees 0...360
  double CrossingLat;               // latitude whose crossings are wanted, degrees
  double MeridianSpacingMm;         // M: spacing of the longitude lines on the map at CrossingLat, mm, > 0

  // Derived from the inputs when they are read.
  double StationLatRad;             // StationLat in radians
  double SinStationLat;             // sine of the station latitude
  double CosStationLat;             // cosine of the station latitude
  double SinBearing;                // sine of LineBearing (exact at multiples of 90)
  double CosBearing;                // cosine of LineBearing (exact at multiples of 90)
  double CrossingLatRad;            // CrossingLat in radians, taken at most to a pole
  double SinCrossingLat;            // sine of CrossingLatRad

  // ------------------------------------------------- crossing computation
  int16_t CrossingCount;            // crossings found: 0 = latitude rejected, 1 or 2
  RejectionKind Rejection;          // why CrossingCount is 0, if it is
  double HighestLatDeg;             // highest latitude the great circle reaches (abs), degrees
  double FirstCrossingLon;          // nearer crossing when there are two, degrees (not yet in -180...180)
  double SecondCrossingLon;         // farther (or only) crossing, degrees (not yet in -180...180)

  // ------------------------------------------------------------- diagram
  double CrossingLon;               // point being shown; brought into -180...180 by the diagram
  int16_t CrossingIndex;            // 1 for the single or first point, 2 for the second
  ShortString<40> CrossingHeading;  // "Vain yksi leikkauspiste", "Leikkauspiste 1." or "Leikkauspiste 2."
  double NearMeridian;              // L0: map line found by cutting CrossingLon / G toward zero, degrees
  double ReferenceMeridian;         // map line nearer to the point, degrees
  double OffsetMm;                  // distance of the point from the reference line, mm (sign as computed)
  int16_t OffsetDirection;          // +1 the reference line lies to the east, -1 to the west
  ShortString<6> ArrowText;         // " ---> " or " <--- ", from the point toward the reference line
  int16_t PointColumn;              // screen column of the point on the diagram, 10...60

  // -------------------------------------------------------------- dialog
  bool PrintToPrinter;              // the listing goes to the printer too
  EntryModeKind EntryMode;          // what the dialog reads next
  char LastKey;                     // last key read, upper-cased at the letter questions
  bool PrinterFailureShown;         // the printer's failure message has been shown once
};

extern CalculatorState Calculator;
