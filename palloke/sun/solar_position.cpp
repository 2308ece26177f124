#include "palloke/sun/solar_position.h"

#include <cmath>

#include "common/number_rules.h"
#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/sun_pass.h"
#include "palloke/typed_constants.h"

namespace {

// The model's two angles of the last ComputeSolarPosition, for the
// declination after it.
struct SolarModelAngles {
  double Lambda;   // radians: longitude angle of the model, 180 degrees from the ecliptic longitude, not reduced
  double Epsilon;  // radians: minus the obliquity (about -23.44 degrees)
};
SolarModelAngles model;

// Quadrant-correct angle of a point whose tangent is num/den: the
// arctangent, plus pi when den < 0 (den = 0 gives +-pi/2).
double ArcTanWithQuadrant(double num, double den) {
  double angle;
  if (den == 0) angle = num >= 0 ? State.HalfPi : -State.HalfPi;
  else angle = std::atan(num / den);
  return den < 0 ? angle + kPiAsTyped : angle;
}

// Brings an angle into -pi..pi by whole turns. The model's mean longitude
// is not reduced, so the turns are removed at once and the loops only mend
// the edges.
double ReduceToHalfTurn(double angle) {
  // So far out that a turn is below the angle's precision: the edge loops
  // would never end, so the exact remainder is taken (NaN stays NaN).
  if (!(std::fabs(angle) < 1e12)) return std::remainder(angle, State.TwoPi);
  if (angle < -kPiAsTyped || angle > kPiAsTyped) angle -= std::floor((angle + kPiAsTyped) / State.TwoPi) * State.TwoPi;
  while (angle < -kPiAsTyped) angle += State.TwoPi;
  while (angle > kPiAsTyped) angle -= State.TwoPi;
  return angle;
}
}  // namespace

void ComputeSolarPosition() {
  const double y = State.CalcYear, d = State.CalcDay;
  const double m = State.CalcMonth, h = State.UtHour, mi = State.UtMinute;
  // The numbers below are the compact model's own coefficients, kept as
  // they were typed: the sun times and positions shown depend on them.
  // Day count with a quarter-day shift per year of the four-year cycle.
  double q = FracPart(y / 4);
  if (m > 2) q += 3;
  else if (q + 1 == 1) q = 2;
  else q += 1;
  const double monthTerm = IntPart(m * 30.56 + 0.001);
  const double n = monthTerm + d - q;
  const double t = n / 365.25 + y - 7;
  const double b = (n + (std::sin(kPiAsTyped * t / 9) * 4 + 50941 + 7 * t) / 896) * 360;
  const double meanLonDeg = ((mi / 60 + h) * 15 + b) / 365.25;
  const double anomaly = ((118.1 + meanLonDeg) - 20 * t / 968) / State.DegreesPerRadian;
  model.Lambda = (((std::cos(anomaly) * 0.2 - 9.58) * 0.2) * std::sin(anomaly) + meanLonDeg) / State.DegreesPerRadian;
  model.Epsilon = (((20 * t / 427) - std::cos(kPiAsTyped * t / 9)) - 8531.5) / 360 / State.DegreesPerRadian;
  const double raY = -std::sin(model.Lambda) * std::cos(-model.Epsilon);
  const double raX = -std::cos(model.Lambda);
  const double rightAscension = ArcTanWithQuadrant(raY, raX);
  State.SubsolarLonRad =
      ReduceToHalfTurn(rightAscension - ((mi / 60 + h) * 15 + meanLonDeg) / State.DegreesPerRadian);
  double diff = State.SubsolarLonRad - State.Target.LonRad;
  if (diff < -kPiAsTyped) diff += State.TwoPi;
  else if (diff > kPiAsTyped) diff -= State.TwoPi;
  // A target longitude more than a turn out: whole turns off at once, or
  // the noon search would chase the sun round the globe.
  if (diff < -kPiAsTyped || diff > kPiAsTyped) diff = std::remainder(diff, State.TwoPi);
  State.SunLonDiffRad = diff;
  SunPass.PositionDayCount = State.DayCount;
}

void ComputeSunDeclination() {
  State.SunSinDec = std::sin(model.Epsilon) * std::sin(model.Lambda);
  State.SunCosDec = std::sqrt(1.0000001 - State.SunSinDec * State.SunSinDec);
  State.SunDeclinationRad = std::atan(State.SunSinDec / State.SunCosDec);
}

void ComputeSunElevationAzimuth() {
  const double cz = State.Target.SinLat * State.SunSinDec +
                    State.Target.CosLat * State.SunCosDec * std::cos(State.SubsolarLonRad - State.Target.LonRad);
  double zenith = 0, azimuth = 0;
  if (1 - cz * cz > 0) {
    const double sz = std::sqrt(1 - cz * cz);
    const double ca = ((State.SunSinDec - State.Target.SinLat * cz) / sz) / State.Target.CosLat;
    if (1 - ca * ca > 0) {
      azimuth = ca == 0 ? State.HalfPi : ArcTanWithQuadrant(std::sqrt(1 - ca * ca), ca);
      if (State.SunLonDiffRad < 0) azimuth = State.TwoPi - azimuth;  // past the meridian
    } else {
      azimuth = State.SunDeclinationRad > State.Target.LatRad ? 0 : kPiAsTyped;  // on the meridian
    }
    zenith = ArcTanWithQuadrant(sz, cz);
  }
  if (!State.RealTimeMode) {
    FormatHhmm();
    FormatDateTexts();
  }
  if (State.RealTimeMode || State.SteppedMode) {
    State.SunAzimuthDeg = State.DegreesPerRadian * azimuth;
    State.SunElevationDeg = (State.HalfPi - zenith) * State.DegreesPerRadian;
    if (State.SunAzimuthDeg + 0.5 >= 360) State.SunAzimuthDeg -= 360;
  }
}
