// The line is the great circle through the station with bearing A. At arc
// distance d from the station its latitude phi satisfies
//   sin phi = sin(phis) cos d + cos(phis) cos A sin d = R cos(d - delta),
// R = sqrt(1 - sin^2 A cos^2 phis) (the sine of the circle's highest
// latitude), delta = atan2(cos(phis) cos A, sin(phis)). The crossings are
// the solutions with 0 < d <= 180 degrees, the nearer first. This holds for
// any station latitude and bearing, so lines toward the equator and
// southern stations need no special cases.
#include "linkaari/crossings.h"

#include <cmath>
#include <utility>

#include "common/cp437.h"
#include "common/math_constants.h"
#include "common/number_format.h"
#include "common/translation.h"
#include "linkaari/calculator_state.h"
#include "linkaari/calculator_entries.h"
#include "platform/pc.h"

namespace {

// Solutions this close (radians, under a metre on the earth) to the station or
// its antipode are taken as the station or the antipode itself.
constexpr double kArcEpsilonRad = 1e-7;

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that
// bearings 0, 90, 180, 270 and 360 keep their meridian or parallel exactly.
void SinCosDeg(double degrees, double& sine, double& cosine) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0) reduced += 360.0;
  if (reduced == 0) { sine = 0; cosine = 1; return; }
  if (reduced == 90) { sine = 1; cosine = 0; return; }
  if (reduced == 180) { sine = 0; cosine = -1; return; }
  if (reduced == 270) { sine = -1; cosine = 0; return; }
  const double radians = reduced * Calculator.RadiansPerDegree;
  sine = std::sin(radians);
  cosine = std::cos(radians);
}

double NormalizeArc(double radians) {
  double arc = std::fmod(radians, 2 * kPi);
  if (arc < 0) arc += 2 * kPi;
  return arc;
}

// Longitude of the point at arc distance `arcRad` on the line, degrees.
double LongitudeAtArc(double arcRad) {
  const CalculatorState& c = Calculator;
  const double east = c.SinBearing * std::sin(arcRad) * c.CosStationLat;
  const double north = std::cos(arcRad) - c.SinStationLat * c.SinCrossingLat;
  return c.StationLon + std::atan2(east, north) / c.RadiansPerDegree;
}

void RejectBeyondHalfCircle() {
  const CalculatorState& c = Calculator;
  ConWrite(Tr("Annettu leveysaste ") + FormatFixed(c.CrossingLat, 8, 4) +
           Tr(" on virheellinen. Suuntaviivan pituus"));
  ConWriteLn();
  ConWrite(Tr("olisi yli 180 astetta. Asemapaikan leveysaste on ") + FormatFixed(c.StationLat, 8, 4));
  ConWriteLn();
  GotoXY(79, 24);
  WaitForAnyKey();
}

void RejectAboveHighest() {
  const CalculatorState& c = Calculator;
  // TRANSLATORS: at most 8 cells
  ConWrite(Tr("Suunta ") + FormatFixed(c.LineBearing, 5, 1) + Tr("  Suurin mahdollinen leveysaste ") +
           FormatFixed(c.HighestLatDeg, 3, 1));
  ConWriteLn();
  WaitForAnyKey();
}

}  // namespace

void DeriveStationValues() {
  CalculatorState& c = Calculator;
  c.StationLatRad = c.StationLat * c.RadiansPerDegree;
  SinCosDeg(c.StationLat, c.SinStationLat, c.CosStationLat);
}

void DeriveBearingValues() { SinCosDeg(Calculator.LineBearing, Calculator.SinBearing, Calculator.CosBearing); }

void DeriveCrossingLatValues() {
  CalculatorState& c = Calculator;
  // A latitude beyond a pole is taken as the pole, which no line crosses.
  double lat = c.CrossingLat;
  if (lat > 90) lat = 90;
  if (lat < -90) lat = -90;
  c.CrossingLatRad = lat * c.RadiansPerDegree;
  double cosine = 0;
  SinCosDeg(lat, c.SinCrossingLat, cosine);
}

void ComputeCrossings() {
  CalculatorState& c = Calculator;
  const double s = c.SinCrossingLat;
  const double along = c.SinStationLat;                  // R cos(delta)
  const double across = c.CosStationLat * c.CosBearing;  // R sin(delta)
  const double highestSine =
      std::sqrt(std::fmax(0.0, 1 - c.SinBearing * c.SinBearing * c.CosStationLat * c.CosStationLat));
  c.HighestLatDeg = std::asin(std::fmin(1.0, highestSine)) / c.RadiansPerDegree;
  const double delta = std::atan2(across, along);  // arc of the highest point

  double arcs[3];
  int count = 0;
  // A line that runs along the equator meets no latitude at a point.
  const bool alongEquator = highestSine < 1e-15;
  if (!alongEquator && std::fabs(s) < highestSine) {
    const double alpha = std::acos(s / highestSine);
    const double candidates[2] = {NormalizeArc(delta - alpha), NormalizeArc(delta + alpha)};
    for (double arc : candidates) {
      if (arc < kArcEpsilonRad || arc > 2 * kPi - kArcEpsilonRad) continue;  // the station itself
      if (std::fabs(arc - kPi) < kArcEpsilonRad) arc = kPi;
      if (arc > kPi) continue;  // beyond the antipode
      arcs[count++] = arc;
    }
  }
  // The antipode lies on the mirrored latitude for every bearing.
  if (!alongEquator && c.CrossingLat == -c.StationLat) {
    bool have = false;
    for (int i = 0; i < count; ++i) have = have || arcs[i] == kPi;
    if (!have) arcs[count++] = kPi;
  }
  if (count == 2 && arcs[0] == arcs[1]) count = 1;
  if (count == 2 && arcs[0] > arcs[1]) std::swap(arcs[0], arcs[1]);

  c.CrossingCount = static_cast<int16_t>(count);
  if (count == 0) {
    // Above the highest (or below the lowest) latitude of the circle when
    // that extreme lies within the line's 180 degrees; otherwise the
    // latitude would be reached, if at all, only beyond the antipode.
    bool extremeOnLine = alongEquator;
    if (!alongEquator && std::fabs(s) >= highestSine) {
      const double extremeArc = s >= 0 ? NormalizeArc(delta) : NormalizeArc(delta + kPi);
      extremeOnLine = extremeArc < kPi - kArcEpsilonRad || extremeArc > 2 * kPi - kArcEpsilonRad;
    }
    c.Rejection = extremeOnLine ? RejectionKind::kAboveHighest : RejectionKind::kBeyondHalfCircle;
    if (extremeOnLine) RejectAboveHighest();
    else RejectBeyondHalfCircle();
    return;
  }
  c.Rejection = RejectionKind::kNone;
  c.SecondCrossingLon = LongitudeAtArc(arcs[count - 1]);
  c.FirstCrossingLon = count == 2 ? LongitudeAtArc(arcs[0]) : c.SecondCrossingLon;
}
