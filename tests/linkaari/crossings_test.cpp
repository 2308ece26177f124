/*
 * Tests where a bearing line from a station crosses a chosen latitude, and how the result is drawn
 * and printed. The inputs and results pass through the shared Calculator state: ComputeCrossings
 * leaves the count and longitudes there, a caller picks one point, ShowCrossingDiagram works out
 * its place between two map lines, and PrintCrossingLine prints it. Besides fixed examples, two
 * independent calculations, a stepwise walk along the great circle and a closed form, are compared
 * with the computed crossings over wide grids of inputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/cp437.h"
#include "common/math_constants.h"
#include "linkaari/calculator_state.h"
#include "linkaari/crossing_diagram.h"
#include "linkaari/crossing_printout.h"
#include "linkaari/crossings.h"
#include "platform/pc.h"
#include "tests/linkaari/linkaari_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {


struct WorkedExample {
  double bearing, lat;
  int count;             // 0 rejected
  int rejection;         // 1 beyond 180 degrees, 2 above the highest latitude
  double first, second;  // longitudes, to the shown decimal
  const char* rows[2];   // message rows 16 and 17 of a rejection
};

}  // namespace

TEST(Crossings, WorkedExamplesFromStation60N25E) {
  const WorkedExample cases[] = {
      {45, 40, 1, 0, 145.6, 145.6, {}},
      {20, 65, 2, 0, 29.4, 165.7, {}},
      {300, 50, 1, 0, -63.8, -63.8, {}},
      {45, 70, 0, 2, 0, 0, {"Suunta  45.0  Suurin mahdollinen leveysaste 69.3", ""}},
      {45, -61, 0, 1, 0, 0,
       {"Annettu leveysaste -61.0000 on virheellinen. Suuntaviivan pituus",
        "olisi yli 180 astetta. Asemapaikan leveysaste on  60.0000"}},
  };
  for (const auto& c : cases) {
    ResetHeadlessPc();
    SetCalculatorInputs(60, 25, c.bearing, c.lat);
    // A rejection shows its message and takes a key, so the key has to be queued before the call.
    if (c.count == 0) QueueKeys(" ");
    // Puts the cursor where the message is looked for afterwards, on rows 16 and 17.
    GotoXY(1, 16);
    ComputeCrossings();
    SCOPED_TRACE(c.bearing);
    ASSERT_EQ(c.count, Calculator.CrossingCount);
    EXPECT_EQ(c.rejection, static_cast<int>(Calculator.Rejection));
    if (c.count == 0) {
      // The row is compared over the length of the expected text alone, so an empty expected row
      // matches whatever is there.
      for (int i = 0; i < 2; ++i) EXPECT_EQ(c.rows[i], RowText(16 + i).substr(0, std::string(c.rows[i]).size()));
      EXPECT_EQ(std::string(80, ' '), RowText(18));
      continue;
    }
    // A single crossing is stored as the second one; the first longitude has a meaning here only
    // when there are two.
    EXPECT_NEAR(c.second, Calculator.SecondCrossingLon, 0.05);
    if (c.count == 2) {
      EXPECT_NEAR(c.first, Calculator.FirstCrossingLon, 0.05);
    }
  }
  ResetHeadlessPc();
  SetCalculatorInputs(60, 25, 45, 70);
  QueueKeys(" ");
  ComputeCrossings();
  // The highest latitude follows from the arc cosine of sin(bearing) * cos(station latitude): sin
  // 45 * cos 60 = 0.3536, which gives 69.3 degrees.
  EXPECT_NEAR(69.3, Calculator.HighestLatDeg, 0.05);
}

struct DiagramCase {
  double lon;            // as computed, before the range step
  double shownLon;
  // The map line on the side of longitude 0, not the closest one: 140 for a point at 145.62, whose
  // reference line is 150.
  double nearMeridian;
  int column;
  double offsetMm;       // magnitude
  int direction;
  double reference;
  const char* west;      // labels at (8, 3) and (58, 3)
  const char* east;
  const char* printed;   // the point's printer line
};

TEST(CrossingDiagram, PointsBetweenTheirMapLines) {
  // The map lines stand at columns 10 and 60, 50 mm and here 10 degrees apart, so a degree takes 5
  // columns and 5 mm. For 145.62 that is 5.62 * 5 = 28.1 columns past 140, thus column 38, and
  // (150 - 145.62) * 5 = 21.9 mm short of 150, the closer line.
  const DiagramCase cases[] = {
      {145.62, 145.62, 140, 38, 21.9, +1, 150, " 140", " 150", "Leikk. pit= 145.6    21.9 mm  ---> Pit= 150.0"},
      {-63.76, -63.76, -60, 41, 18.8, +1, -60, " -70", " -60", "Leikk. pit= -63.8    18.8 mm  ---> Pit= -60.0"},
      {190.9, -169.1, -160, 15, 4.5, -1, -170, "-170", "-160", "Leikk. pit=-169.1  Pit=-170.0 <---   4.5 mm"},
      {142.0, 142.0, 140, 20, 10.0, -1, 140, " 140", " 150", "Leikk. pit= 142.0  Pit=140.0 <---  10.0 mm"},
      // Half way takes L0.
      {-145.0, -145.0, -140, 35, 25.0, +1, -140, "-150", "-140", "Leikk. pit=-145.0    25.0 mm  ---> Pit=-140.0"},
      // Between -G and 0 the lines are -G and 0, and 0 is the nearer one.
      {-365.0, -5.0, 0, 35, 25.0, +1, 0, " -10", "   0", "Leikk. pit=  -5.0    25.0 mm  ---> Pit=   0.0"},
      {-7.0, -7.0, 0, 25, 15.0, -1, -10, " -10", "   0", "Leikk. pit=  -7.0  Pit=-10.0 <---  15.0 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lon);
    ResetHeadlessPc();
    const std::string path = CapturePrinterToFile("diagram");
    SetCalculatorInputs(60, 25, 45, 40);
    Calculator.CrossingLon = c.lon;
    // Index 2 keeps the bearing line out of the printout, as that line goes ahead of the first
    // point only; the file then holds a single line.
    Calculator.CrossingIndex = 2;
    Calculator.CrossingHeading.Assign("Leikkauspiste 2.");
    ShowCrossingDiagram();
    EXPECT_NEAR(c.shownLon, Calculator.CrossingLon, 1e-9);
    EXPECT_NEAR(c.nearMeridian, Calculator.NearMeridian, 1e-9);
    EXPECT_EQ(c.column, Calculator.PointColumn);
    // The size is checked without its sign; the side is covered by OffsetDirection.
    EXPECT_NEAR(c.offsetMm, std::fabs(Calculator.OffsetMm), 0.05);
    EXPECT_EQ(c.direction, Calculator.OffsetDirection);
    EXPECT_NEAR(c.reference, Calculator.ReferenceMeridian, 1e-9);
    EXPECT_EQ(c.west, TextAt(8, 3, 4));
    EXPECT_EQ(c.east, TextAt(58, 3, 4));
    EXPECT_EQ("o", TextAt(c.column, 14, 1));
    EXPECT_EQ(0x8C, AttributeAt(c.column, 14));  // light red, blinking
    // The arrow to the right ends in the column before the point, the arrow to the left begins in
    // the point's own column, two rows above it.
    if (c.direction > 0) EXPECT_EQ("--->", TextAt(c.column - 4, 12, 4));
    else EXPECT_EQ("<---", TextAt(c.column, 12, 4));
    PrintCrossingLine();
    ASSERT_TRUE(PrinterFinish());
    EXPECT_EQ(std::vector<std::string>{c.printed}, FileLines(path));
  }
}

TEST(CrossingDiagram, ScreenLayoutAndColours) {
  ResetHeadlessPc();
  SetCalculatorInputs(60, 25, 45, 40);
  Calculator.CrossingLon = 145.62;
  Calculator.CrossingHeading.Assign("Vain yksi leikkauspiste");
  ShowCrossingDiagram();
  EXPECT_EQ("Suunta   45.0  Leikkauspisteen pituusaste:  145.6  Vain yksi leikkauspiste", RowText(1).substr(0, 74));
  EXPECT_EQ("<--- pituusaste --->", TextAt(25, 3, 20));
  for (int row = 4; row <= 24; ++row) {
    EXPECT_EQ("│", TextAt(10, row, 1)) << row;
    EXPECT_EQ("│", TextAt(60, row, 1)) << row;
  }
  EXPECT_EQ(" ", TextAt(10, 25, 1));
  EXPECT_EQ("    ─────│", TextAt(1, 14, 10));
  EXPECT_EQ("─────│────", TextAt(55, 14, 10));
  EXPECT_EQ(" levys   40.0", TextAt(65, 14, 13));
  EXPECT_EQ("  21.9 mm", TextAt(35, 13, 9));
  EXPECT_EQ("│<-----------------   50.0 mm  ------------------>│", TextAt(10, 15, 51));
  // The whole row is yellow on black except column 38, where the blinking point stands.
  for (int column = 1; column <= 80; ++column)
    if (column != 38) {
      EXPECT_EQ(0x0E, AttributeAt(column, 14)) << column;
    }
  EXPECT_EQ(79, WhereX());
  EXPECT_EQ(24, WhereY());
}

TEST(Printout, BearingLineBeforeTheFirstPointOnly) {
  ResetHeadlessPc();
  const std::string path = CapturePrinterToFile("twopoints");
  SetCalculatorInputs(60, 25, 20, 65);
  ComputeCrossings();
  ASSERT_EQ(2, Calculator.CrossingCount);
  const double lons[2] = {Calculator.FirstCrossingLon, Calculator.SecondCrossingLon};
  for (int index = 1; index <= 2; ++index) {
    // ComputeCrossings finds the points, but the caller chooses one by setting index and
    // longitude. The diagram comes before the printing because it brings the longitude into range
    // and sets the offset and reference line that the printed line shows.
    Calculator.CrossingIndex = static_cast<int16_t>(index);
    Calculator.CrossingLon = lons[index - 1];
    ShowCrossingDiagram();
    PrintCrossingLine();
  }
  ASSERT_TRUE(PrinterFinish());
  const auto lines = FileLines(path);
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("Suunta= 20.0  Lev=  65.0", lines[0]);
  EXPECT_EQ("Leikk. pit=  29.4", lines[1].substr(0, 17));
  EXPECT_EQ("Leikk. pit= 165.7", lines[2].substr(0, 17));
}

// ------------------------------------------------------------------------
// An independent check: walk along the great circle as a rotating unit
// vector, find where its latitude passes the chosen one, refine by
// bisection, and compare with the computed crossings.

namespace {

// One line to follow, in degrees, and the crossings found on it in order of distance from the
// station. `count` may exceed 4, while `lons` keeps the first four.
struct Walk {
  double stationLat, stationLon, bearing, lat;
  int count = 0;
  double lons[4] = {};
};

// The point `arc` radians along the line is station * cos(arc) + heading * sin(arc), where the
// heading is a unit vector made of north * cos(bearing) and east * sin(bearing). The longitude is
// counted from the station's meridian and not wrapped, so it may pass 180.
void PointAt(const Walk& w, double arc, double& latDeg, double& lonDeg) {
  const double r = kPi / 180;
  const double p = w.stationLat * r, a = w.bearing * r;
  // Station (cos p, 0, sin p) on meridian 0; north (-sin p, 0, cos p); east (0, 1, 0).
  const double tx = -std::sin(p) * std::cos(a), ty = std::sin(a), tz = std::cos(p) * std::cos(a);
  const double x = std::cos(p) * std::cos(arc) + tx * std::sin(arc);
  const double y = ty * std::sin(arc);
  const double z = std::sin(p) * std::cos(arc) + tz * std::sin(arc);
  // atan2 with hypot stays defined at the poles, where rounding could push z just past 1 and make
  // asin return NaN.
  latDeg = std::atan2(z, std::hypot(x, y)) / r;
  lonDeg = w.stationLon + std::atan2(y, x) / r;
}

// Signed height above the chosen latitude in degrees; a change of sign between two arcs marks a
// crossing.
double LatAt(const Walk& w, double arc) {
  double lat = 0, lon = 0;
  PointAt(w, arc, lat, lon);
  return lat - w.lat;
}

// Covers half the circle, from the station to its antipode, in steps of 0.06 degrees. Two
// crossings inside one step would cancel out unseen, so callers must keep away from latitudes the
// line barely touches.
void WalkTheCircle(Walk& w) {
  const int steps = 3000;
  // Starts just off the station, so that a chosen latitude equal to the station's own is not
  // counted at the very start, as with station -10 and latitude -10.
  double previousArc = 1e-6, previous = LatAt(w, previousArc);
  for (int i = 1; i <= steps; ++i) {
    const double arc = kPi * i / steps;
    const double now = LatAt(w, arc);
    // A crossing exactly at the antipode may show no change of sign, for example station 10 with
    // latitude -10, so the last step also accepts a height of practically zero.
    const bool endsOnIt = i == steps && std::fabs(now) < 1e-12;
    if ((previous < 0) != (now < 0) || endsOnIt) {
      double lo = previousArc, hi = arc;
      // Remembers the sign at the lower end. Each halving keeps that sign at `lo`, so the crossing
      // stays between `lo` and `hi`; 60 halvings of a 0.001 radian step go beyond what a double
      // can resolve.
      const bool lowSide = LatAt(w, lo) < 0;
      for (int k = 0; k < 60 && !endsOnIt; ++k) {
        const double mid = (lo + hi) / 2;
        if ((LatAt(w, mid) < 0) == lowSide) lo = mid;
        else hi = mid;
      }
      double lat = 0, lon = 0;
      PointAt(w, endsOnIt ? kPi : (lo + hi) / 2, lat, lon);
      if (w.count < 4) w.lons[w.count] = lon;
      ++w.count;
    }
    previousArc = arc;
    previous = now;
  }
}

double LonDifference(double a, double b) {
  // fmod leaves a value between -360 and 360, so one correction either way is enough: 179 and -179
  // give 358, then -2, then 2. Whole turns drop out, which lets 205 match -155.
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d);
}

}  // namespace

TEST(Crossings, AgreeWithAWalkAlongTheGreatCircle) {
  ResetHeadlessPc();
  const double stationLats[] = {-80, -45, -10, 0, 10, 45, 60, 89};
  const double stationLons[] = {-170, 25};
  int compared = 0;
  for (double stationLat : stationLats)
    for (double stationLon : stationLons)
      for (double bearing = 0; bearing <= 360; bearing += 15)
        for (double lat = -85; lat <= 85; lat += 7.5) {
          SetCalculatorInputs(stationLat, stationLon, bearing, lat);
          // Touching the highest latitude is too close to call by walking.
          const double highest =
              std::asin(std::sqrt(1 - std::pow(std::sin(bearing * kPi / 180) * std::cos(stationLat * kPi / 180), 2))) *
              180 / kPi;
          // Leaves out latitudes within 0.05 degrees of the highest one on either side of the
          // equator, and lines along the equator, which have no separate crossings.
          if (std::fabs(std::fabs(lat) - highest) < 0.05 || highest < 1e-9) continue;
          Walk walk{stationLat, stationLon, bearing, lat};
          WalkTheCircle(walk);
          // The walk has to run first, since its count tells whether a rejection, and with it a
          // key, is to be expected.
          if (walk.count == 0) QueueKeys(" ");
          ComputeCrossings();
          SCOPED_TRACE(testing::Message() << stationLat << " " << stationLon << " az " << bearing << " lat " << lat);
          ASSERT_EQ(walk.count, Calculator.CrossingCount);
          if (walk.count == 0) continue;
          // The last crossing of the walk answers to the second longitude, which also fits the
          // case of a single crossing.
          EXPECT_LT(LonDifference(walk.lons[walk.count - 1], Calculator.SecondCrossingLon), 1e-6);
          if (walk.count == 2) {
            EXPECT_LT(LonDifference(walk.lons[0], Calculator.FirstCrossingLon), 1e-6);
          }
          ++compared;
        }
  // Guards against the skips above quietly leaving next to nothing to compare.
  EXPECT_GT(compared, 1000);
}

TEST(Crossings, PoleWardLinesFromANorthernStationMatchTheClosedForm) {
  // The closed form for a line heading toward the station's own pole: the
  // cosines of the arcs to the two crossings, then the longitude difference.
  ResetHeadlessPc();
  const double r = kPi / 180;
  int compared = 0;
  for (double stationLat = 5; stationLat < 89; stationLat += 7)
    for (double bearing = -85; bearing <= 85; bearing += 5) {
      if (bearing == 0) continue;  // meridian points have their own rule
      // Starting half a degree above the antipode's latitude, -stationLat, keeps at least one
      // crossing within the half circle.
      for (double lat = -stationLat + 0.5; lat < 89; lat += 3) {
        const double az = bearing < 0 ? bearing + 360 : bearing;
        SetCalculatorInputs(stationLat, 25, az, lat);
        const double ps = stationLat * r, a = az * r, s = std::sin(lat * r);
        const double smax = std::sqrt(1 - std::pow(std::sin(a) * std::cos(ps), 2));
        // k below equals smax squared, so staying under smax keeps k - s * s positive for the
        // square root.
        if (s >= smax - 1e-9) continue;
        const double k = std::pow(std::sin(ps), 2) + std::pow(std::cos(ps) * std::cos(a), 2);
        const double rr = std::cos(ps) * std::cos(a) * std::sqrt(k - s * s);
        const double p = s * std::sin(ps);
        // Roots of the quadratic for the cosine of the arc. cos(a) is positive for these bearings,
        // so the plus sign gives the larger cosine, the shorter arc and thus the first crossing.
        const double cosArc[2] = {(p + rr) / k, (p - rr) / k};
        double lons[2];
        for (int i = 0; i < 2; ++i) {
          // Cosine of the longitude difference, from the spherical law of cosines for the station,
          // the crossing and the pole.
          const double e = (cosArc[i] - std::sin(ps) * s) / (std::cos(lat * r) * std::cos(ps));
          // This is the arc cosine of e, between 0 and 180 degrees. It carries no side, so the
          // sign of sin(a) decides between east and west of the station.
          const double delta = (kPi / 2 - std::atan(e / std::sqrt(1 - e * e))) / r;
          lons[i] = std::sin(a) > 0 ? 25 + delta : 25 - delta;
        }
        ComputeCrossings();
        SCOPED_TRACE(testing::Message() << stationLat << " az " << az << " lat " << lat);
        // Above its own latitude the station's line climbs past the chosen one and comes down
        // through it again, giving two crossings; otherwise it meets it once, on the way down.
        ASSERT_EQ(std::fabs(lat) > stationLat ? 2 : 1, Calculator.CrossingCount);
        EXPECT_NEAR(lons[1], Calculator.SecondCrossingLon, 1e-7);
        if (Calculator.CrossingCount == 2) {
          EXPECT_NEAR(lons[0], Calculator.FirstCrossingLon, 1e-7);
        }
        ++compared;
      }
    }
  EXPECT_GT(compared, 500);
}

TEST(Crossings, MeridiansAntipodeAndLimits) {
  struct Case { double stationLat, bearing, lat; int count; double first, second; int rejection; };
  // The first row by numbers: from 60 due north, latitude 70 comes after 10 degrees on meridian
  // 25, and again after 30 + 20 = 50 degrees, beyond the pole on 25 + 180 = 205.
  const Case cases[] = {
      {60, 0, 70, 2, 25, 205, 0},       // before the pole on the station's meridian, then beyond it
      {60, 360, 70, 2, 25, 205, 0},     // 360 is north too
      {60, 0, 30, 1, 205, 205, 0},      // over the pole, down the opposite meridian
      {60, 180, 30, 1, 25, 25, 0},      // straight south
      {60, 90, -60, 1, 205, 205, 0},    // the antipode, on the opposite meridian
      {60, 90, 60, 0, 0, 0, 2},         // the station is the line's highest point
      {60, 0, 90, 0, 0, 0, 2},          // the pole itself is never a crossing point
      {60, 45, 100, 0, 0, 0, 2},        // beyond the pole counts as the pole
      {-60, 180, -70, 2, 0, 0, 0},      // southern station toward its pole: two points
      {-60, 45, -70, 0, 0, 0, 1},       // toward the equator: -70 only beyond 180 degrees
      {60, 135, -65, 2, 0, 0, 0},       // northern station toward the equator passes -65 twice
      {60, 135, 65, 0, 0, 0, 1},
      {0, 90, 0, 0, 0, 0, 2},           // along the equator
      {0, 45, 10, 2, 0, 0, 0},
  };
  ResetHeadlessPc();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stationLat << " az " << c.bearing << " lat " << c.lat);
    SetCalculatorInputs(c.stationLat, 25, c.bearing, c.lat);
    if (c.count == 0) QueueKeys(" ");
    ComputeCrossings();
    ASSERT_EQ(c.count, Calculator.CrossingCount);
    // The two rejections differ by reach: at 60 with bearing 135 the circle climbs to 69.3, so 65
    // lies on it, but the line heads south and would meet it only after more than 180 degrees,
    // which is 1 and not 2.
    EXPECT_EQ(c.rejection, static_cast<int>(Calculator.Rejection));
    if (c.count == 0 || c.first == c.second) continue;  // 0 0: only the count matters
    EXPECT_LT(LonDifference(c.second, Calculator.SecondCrossingLon), 1e-9);
    if (c.count == 2) {
      EXPECT_LT(LonDifference(c.first, Calculator.FirstCrossingLon), 1e-9);
    }
  }
}
