/*
 * Tables of worked positions pin down how angles are read and written, how locators turn into
 * positions and back, and what the great circle between two points gives. The tests run on one
 * fixture that calls SetConstants before each body. PositionAt makes a GeoPosition from degrees,
 * ComputeGreatCircle takes two of them with the station first, and ResultLineText needs that
 * circle together with the same target. Numbers from floating-point work are mostly compared
 * within a tolerance, while texts and the choice of special case must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/geodesy/locator.h"
#include "palloke/geodesy/locator_text.h"
#include "palloke/shell/startup.h"

namespace {
class Geodesy : public ::testing::Test {
 protected:
  // gtest builds a new fixture and calls this before every TEST_F, so a test gives the same result
  // alone or in another order.
  void SetUp() override { SetConstants(); }
};

}  // namespace

TEST_F(Geodesy, ParseDegMinSecTable) {
  struct Case { double typed, degrees; };
  const Case cases[] = {
      {60.3015, 60.5041666667}, {-0.3, -0.5}, {24.5959, 24.9997222222}, {10.5, 10.8333333333},
      {10.75, 11.25},  // minutes beyond 59 add as they stand
      {0, 0},          {-12.05, -12.0833333333}, {179.5959, 179.9997222222},
  };
  // Decimals such as 60.3015 have no exact binary form, and a split that lost one second that way
  // would be wrong by 0.00028 degrees, far outside this tolerance.
  for (const auto& c : cases) EXPECT_NEAR(c.degrees, ParseDegMinSec(c.typed), 1e-9) << c.typed;
}

TEST_F(Geodesy, FormatDegMinSecTable) {
  struct Case { double degrees; const char* text; };
  const Case cases[] = {
      {60.5, "  60  30' 00\""},        {-12.0833333, " -12  04' 59\""},  // seconds truncated
      {-0.5, "-  0  30' 00\""},        {59.99999999, "  60  00' 00\""},  // seconds carry to degrees
      {-59.99999999, " -60  00' 00\""}, {60.504166667, "  60  30' 15\""},
      {0, "   0  00' 00\""},           {-179.75, "-179  45' 00\""},
  };
  for (const auto& c : cases) {
    const ShortString<13> text = FormatDegMinSec(c.degrees);
    EXPECT_EQ(13, text.Length) << c.degrees;
    EXPECT_EQ(c.text, std::string(text.c_str())) << c.degrees;
  }
}

// At most one turn of 360 is added or taken away, so 600 gives 240 and not -120. The result is
// within -180 to 180 only for input from -540 to 540, and both ends, 180 and -180, stay as they
// are.
TEST_F(Geodesy, NormalizeLongitudeWrapsOnce) {
  struct Case { double in, out; };
  const Case cases[] = {{180, 180}, {-180, -180}, {181, -179}, {190, -170},
                        {600, 240}, {-540, -180}, {-181, 179}, {24.94, 24.94}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.out, NormalizeLongitude(c.in)) << c.in;
}

TEST_F(Geodesy, PositionsCarryRadiansSineAndCosine) {
  // A latitude of 95 is kept as given and its cosine is negative, about -0.087. Refusing such a
  // point falls to ComputeGreatCircle, which answers BearingInvalidTarget for 90.0001 in the table
  // further down.
  const GeoPosition beyond = PositionAt(95, -74.01);  // no range check
  EXPECT_EQ(95, beyond.LatDeg);
  EXPECT_EQ(-74.01, beyond.LonDeg);
  EXPECT_NEAR(-74.01 * M_PI / 180, beyond.LonRad, 1e-12);
  EXPECT_NEAR(std::sin(95 * M_PI / 180), beyond.SinLat, 1e-12);
  EXPECT_NEAR(std::cos(95 * M_PI / 180), beyond.CosLat, 1e-12);
  const GeoPosition station = PositionAt(60.17, 24.94);
  EXPECT_NEAR(60.17 * M_PI / 180, station.LatRad, 1e-12);
  EXPECT_NEAR(std::cos(60.17 * M_PI / 180), station.CosLat, 1e-12);
}

TEST_F(Geodesy, PositionOfLocatorGivesTheSubsquareCentre) {
  struct Case { const char* locator; double lat, lon; };
  const Case cases[] = {{"KP20LE", 60.1875, 24.9583333333},
                        {"JJ00AA", 0.0208333333, 0.0416666667},
                        {"ZZ99XX", 169.9791666667, 339.9583333333},  // unwrapped
                        {"AA00AA", -89.9791666667, -179.9583333333}};
  for (const auto& c : cases) {
    const LatLonDeg position = PositionOfLocator(c.locator);
    EXPECT_NEAR(c.lat, position.LatDeg, 1e-9) << c.locator;
    EXPECT_NEAR(c.lon, position.LonDeg, 1e-9) << c.locator;
  }
}

TEST_F(Geodesy, LocatorOfTable) {
  struct Case { double lat, lon; const char* locator; };
  // A point on a border belongs to the cell that begins there, so 90, 180 falls into field S, one
  // past the last standard letter R. For latitude 3000 the field number is 309, and added to the
  // code of 'A' it passes 255, hence the question mark.
  const Case cases[] = {{60.1875, 24.9583333333, "KP20LE"},
                        {40.71, -74.01, "FN20XR"},
                        {90, 180, "SS00AA"},
                        {-90, -180, "AA00AA"},
                        {60.17, 24.94, "KP20LE"},
                        {-33.87, 151.21, "QF56OD"},
                        {0, 190, "AJ50AA"},    // longitude wrapped once
                        {3000, 0, "J?00AA"}};  // far beyond the earth: no byte for the field
  for (const auto& c : cases) {
    const ShortString<6> locator = LocatorOf(c.lat, c.lon);
    EXPECT_EQ(6, locator.Length);
    EXPECT_EQ(c.locator, std::string(locator.c_str())) << c.lat << " " << c.lon;
  }
}

TEST_F(Geodesy, LocatorTextsOfEveryLengthStandForTheirMiddle) {
  struct Case {
    const char* text;
    LocatorLetters letters;
    bool valid;
    double lat, lon;
  };
  // The local name does not get in the way of std::, because a name before :: is looked up only
  // among namespaces and types.
  const auto std = LocatorLetters::kStandard;
  // A shorter text is filled up rather than halved: PM95 is read as PM95MM, so its latitude is
  // 35.5208 and not 35.5. Two letters give the true middle of the field. Eight characters divide
  // the subsquare by ten: in FN31pr09 the last digit adds 9 * 0.25 minutes and half a step to the
  // latitude.
  const Case cases[] = {
      {"KP20LE", std, true, 60.1875, 24.9583333333},
      {"kp20le", std, true, 60.1875, 24.9583333333},
      {"PM95", std, true, 35.5208333333, 139.0416666667},  // PM95MM
      {"FN31", std, true, 41.5208333333, -72.9583333333},
      {"FN31pr09", std, true, 41.7479166667, -72.7458333333},
      {"FN", std, true, 45, -70},
      {"JJ00AA", std, true, 0.0208333333, 0.0416666667},
      {"RR99XX", std, true, 89.9791666667, 179.9583333333},
      // Beyond the standard letters: the typed entry's rule only.
      {"ZZ99XX", std, false, 0, 0},
      {"KP20LZ", std, false, 0, 0},
      {"SA00", std, false, 0, 0},
      {"ZZ99XX", LocatorLetters::kAnyLetter, true, 169.9791666667, 339.9583333333},
      // Not locators at all.
      {"", std, false, 0, 0},
      {"K", std, false, 0, 0},
      {"KP2", std, false, 0, 0},
      {"KP20L", std, false, 0, 0},
      {"KP20LE0", std, false, 0, 0},
      {"KP20LE0A", std, false, 0, 0},
      {"KP2OLE", std, false, 0, 0},
      {"1P20", std, false, 0, 0},
      {"KP20 E", std, false, 0, 0},
      {"KP20LE00X", std, false, 0, 0},
  };
  for (const Case& c : cases) {
    const LocatorReading r = ReadLocatorText(c.text, c.letters);
    EXPECT_EQ(c.valid, r.Valid) << c.text;
    // The zeros in the refused rows are only fillers; what the reading holds for them is not
    // tested.
    if (!c.valid) continue;
    EXPECT_NEAR(c.lat, r.LatDeg, 1e-9) << c.text;
    EXPECT_NEAR(c.lon, r.LonDeg, 1e-9) << c.text;
  }
  // Six characters give exactly the position the old entry gave.
  const LatLonDeg typed = PositionOfLocator("KP20LE");
  EXPECT_EQ(typed.LatDeg, ReadLocatorText("KP20LE", std).LatDeg);
  EXPECT_EQ(typed.LonDeg, ReadLocatorText("kp20le", std).LonDeg);
}

// Only the pattern of letters, digits and letters is judged, so ZZ99XX passes although its
// position is off the earth. Unlike ReadLocatorText, this test takes no small letters.
TEST_F(Geodesy, LocatorValidationAcceptsTheWholeAlphabet) {
  EXPECT_TRUE(LocatorIsValid("KP20LE"));
  EXPECT_TRUE(LocatorIsValid("ZZ99XX"));
  EXPECT_FALSE(LocatorIsValid("KP20L5"));
  EXPECT_FALSE(LocatorIsValid("K220LE"));
  EXPECT_FALSE(LocatorIsValid("KPA0LE"));
  EXPECT_FALSE(LocatorIsValid("kp20le"));  // keys are upper-cased before the test
}

TEST_F(Geodesy, ClampedArcFunctions) {
  // The argument is held within about 0.999999 of zero, so even an exact 1 gives acos(0.999999) =
  // 0.0014142 and not 0. Arguments beyond 1, such as 7, end at the same limit, and those inside it
  // pass unchanged.
  EXPECT_NEAR(0.0014142, ArcCosClamped(1), 1e-7);
  EXPECT_NEAR(0.0014142, ArcCosClamped(7), 1e-7);
  EXPECT_NEAR(M_PI - 0.0014142, ArcCosClamped(-1), 1e-7);
  EXPECT_NEAR(M_PI / 2 - 0.0014142, ArcSinClamped(1), 1e-7);
  EXPECT_NEAR(-(M_PI / 2 - 0.0014142), ArcSinClamped(-3), 1e-7);
  EXPECT_NEAR(std::asin(0.3), ArcSinClamped(0.3), 1e-12);
  EXPECT_NEAR(std::acos(-0.6), ArcCosClamped(-0.6), 1e-12);
}

// Bearing, distance, the special cases and the result line, from two
// positions.
TEST_F(Geodesy, GreatCircleAndResultLineTable) {
  struct Case {
    double stationLat, stationLon, targetLat, targetLon;
    BearingCase found;
    const char* line;
  };
  // Distances rest on a circumference of 40000 km: ten degrees along a meridian are 40000 / 36 =
  // 1111 km, and the antipode is 20000 km away.
  const Case cases[] = {
      {60.17, 24.94, 40.71, -74.01, BearingComputed, "Suunta kohteeseen 299.7 etaisyys  6614 km  locator: FN20XR"},
      {60, 25, 60, 25.0005, BearingSamePlace, "Kohde on sama kuin asemapaikka  locator: KP20MA"},
      {60, 25, -60, -155, BearingAntipode, "Kaikki suunnat samanarvoisia, etaisyys 20000 km  locator: BD20MA"},
      {60, 25, 50, 25.0005, BearingComputed, "Suunta kohteeseen 180.0 etaisyys  1111 km  locator: KO20MA"},
      {50, 25, 60, 25, BearingComputed, "Suunta kohteeseen   0.0 etaisyys  1111 km  locator: KP20MA"},
      {60, 25, 60, 15, BearingComputed, "Suunta kohteeseen 274.3 etaisyys   555 km  locator: JP70MA"},
      // The pole seen a little to the west: north, written as 360.0.
      {60, 25, 90, 0, BearingComputed, "Suunta kohteeseen 360.0 etaisyys  3333 km  locator: JS00AA"},
      // Equal positions given as 180 and -180, and a pair whose cosine
      // rounds to -1: the special lines, never a number that is not one.
      {10, 180, 10, -180, BearingSamePlace, "Kohde on sama kuin asemapaikka  locator: AK00AA"},
      {0, 0, 0, 180.0000000001, BearingAntipode, "Kaikki suunnat samanarvoisia, etaisyys 20000 km  locator: AJ00AA"},
      // A target beyond the pole has neither numbers nor a locator.
      {60.17, 24.94, 90.0001, 10, BearingInvalidTarget, "  Suunta ja etaisyys eivat ole maarattavissa."},
  };
  for (const auto& c : cases) {
    const GeoPosition target = PositionAt(c.targetLat, c.targetLon);
    const GreatCircle circle = ComputeGreatCircle(PositionAt(c.stationLat, c.stationLon), target);
    EXPECT_EQ(c.found, circle.Case) << c.targetLat << " " << c.targetLon;
    EXPECT_EQ(c.line, ResultLineText(circle, target)) << c.targetLat << " " << c.targetLon;
    EXPECT_EQ(c.found == BearingSamePlace, circle.SamePlace());
    EXPECT_EQ(c.found == BearingAntipode, circle.Antipode());
    if (circle.HasBearing()) {
      EXPECT_EQ(LongPathOf(circle.BearingDeg, circle.DistanceKm).BearingDeg, circle.Long.BearingDeg);
      EXPECT_DOUBLE_EQ(40000, circle.DistanceKm + circle.Long.DistanceKm);
    } else {
      // Without a bearing both numbers stay 0, even for the antipode whose line says 20000 km. Ask
      // HasBearing before using them.
      EXPECT_EQ(0, circle.BearingDeg);
      EXPECT_EQ(0, circle.DistanceKm);
    }
  }
}

TEST_F(Geodesy, CentralAngleOffTheMeridianOnly) {
  const GreatCircle across = ComputeGreatCircle(PositionAt(0, 0), PositionAt(0, 90));
  EXPECT_NEAR(M_PI / 2, across.CentralAngleRad, 1e-6);
  EXPECT_NEAR(0, across.CosCentralAngle, 1e-12);
  EXPECT_NEAR(10000, across.DistanceKm, 0.01);
  const GreatCircle along = ComputeGreatCircle(PositionAt(0, 0), PositionAt(45, 0));
  // On a meridian the angle is left at 0 and only the distance is filled in, 45 / 360 * 40000 =
  // 5000 km, so the angle must not be used to derive a distance.
  EXPECT_EQ(0, along.CentralAngleRad);
  EXPECT_DOUBLE_EQ(5000, along.DistanceKm);
}

TEST_F(Geodesy, NearAntipodeGoesThroughTheGeneralFormula) {
  const GeoPosition target = PositionAt(-60, -155.0001);
  const GreatCircle circle = ComputeGreatCircle(PositionAt(60, 25), target);
  EXPECT_EQ(BearingComputed, circle.Case);
  // rfind with position 0 looks only at the start of the line, so the bearing and locator that
  // follow are left open.
  EXPECT_EQ(0u, ResultLineText(circle, target).rfind("Suunta kohteeseen ", 0));
  EXPECT_NEAR(20000, circle.DistanceKm, 1);
}

// A target 0.001 degrees along the station's parallel slips past the
// same-place test by rounding and lands on the meridian branch: it gets the
// bearing along the parallel, not one left from an earlier target.
TEST_F(Geodesy, TargetAlongTheParallelOnTheMeridianBranch) {
  const double station = 0, east = 0.001, west = -0.001;
  for (const double lon : {east, west}) {  // the branch this case is about
    // Both conditions must be false for the target to reach the meridian branch. They are asserted
    // first, because with other values the expectations below would test another path.
    ASSERT_FALSE(std::fabs(lon - station) > 0.001);
    ASSERT_FALSE(std::sqrt((lon - station) * (lon - station)) < 0.001);
  }
  const GreatCircle toEast = ComputeGreatCircle(PositionAt(60, station), PositionAt(60, east));
  const GreatCircle toWest = ComputeGreatCircle(PositionAt(60, station), PositionAt(60, west));
  ASSERT_EQ(BearingComputed, toEast.Case);
  ASSERT_EQ(BearingComputed, toWest.Case);
  EXPECT_EQ(90, toEast.BearingDeg);
  EXPECT_EQ(270, toWest.BearingDeg);
  // This branch measures by latitude alone, and both points are at 60, so the distance is 0
  // although the target lies about 55 m away.
  EXPECT_EQ(0, toEast.DistanceKm);
}
