#include "palloke/geodesy/bearing.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/short_string.h"
#include "common/translation.h"
#include "palloke/geodesy/locator.h"
#include "palloke/typed_constants.h"

namespace {
double ClampArgument(double x) {
  if (x >= 1) return 0.999999;
  if (x <= -1) return -0.999999;
  return x;
}

// The program's earth is 40 000 km round, the metre's first definition:
// 360 degrees of central angle over 40 000 km is 0.009 degrees a kilometre.
constexpr double kDegreesPerKm = 0.009;

// The general spherical case. The bearing has no value where the cosine
// of the central angle is +-1 although the plain tests did not catch it
// (180 and -180 given for one longitude, or a pair so nearly antipodal
// that the cosine rounds to -1): those count as the same place or the
// antipode.
void ComputeGeneralCase(const GeoPosition& station, const GeoPosition& target, GreatCircle& circle) {
  const double dLon = target.LonRad - station.LonRad;
  const double c = std::cos(dLon) * target.CosLat * station.CosLat + target.SinLat * station.SinLat;
  const double oneMinusSquare = 1 - c * c;
  const double divisor = oneMinusSquare > 0 ? std::sqrt(oneMinusSquare) * station.CosLat : 0;
  if (divisor == 0) {
    circle.Case = c > 0 ? BearingSamePlace : BearingAntipode;
    return;
  }
  circle.Case = BearingComputed;
  circle.CosCentralAngle = c;
  circle.CentralAngleRad = ArcCosClamped(c);
  const double cosBearing = (target.SinLat - station.SinLat * c) / divisor;
  circle.BearingDeg = ArcCosClamped(cosBearing) * kDegreesPerRadianAsTyped;
  if (std::sin(dLon) < 0) circle.BearingDeg = 360 - circle.BearingDeg;
  circle.DistanceKm = circle.CentralAngleRad * kDegreesPerRadianAsTyped / kDegreesPerKm;
}

// On the station's meridian (longitudes within 0.001 degrees). Equal
// latitudes here are a target just 0.001 degrees east or west, missed by
// the same-place test by its rounding: it lies along the parallel.
void ComputeMeridianCase(const GeoPosition& station, const GeoPosition& target, GreatCircle& circle) {
  const double dLatDeg = target.LatDeg - station.LatDeg;
  circle.Case = BearingComputed;
  circle.DistanceKm = std::fabs(dLatDeg) / kDegreesPerKm;
  if (target.LatDeg > station.LatDeg) circle.BearingDeg = 0;
  else if (target.LatDeg < station.LatDeg) circle.BearingDeg = 180;
  else circle.BearingDeg = target.LonDeg >= station.LonDeg ? 90 : 270;
}
// On the opposite meridian (within 0.001 degrees of it, the antipode and
// its neighbours apart) the great circle runs over the nearer pole: its
// bearing is north or south, where the general case's clamped arccosine
// gives 0.08 degrees off it (359.9 or 0.1 on the result line).
void SnapBearingOverPole(const GeoPosition& station, const GeoPosition& target, GreatCircle& circle) {
  const double latSum = target.LatDeg + station.LatDeg;
  if (circle.Case != BearingComputed || std::fabs(latSum) <= 0.001) return;
  if (std::fabs(std::fabs(target.LonDeg - station.LonDeg) - 180) > 0.001) return;
  circle.BearingDeg = latSum > 0 ? 0 : 180;
}
}  // namespace

double ArcSinClamped(double x) {
  x = ClampArgument(x);
  return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCosClamped(double x) {
  x = ClampArgument(x);
  return kHalfPiAsTyped - std::atan(x / std::sqrt(1 - x * x));
}

LongPath LongPathOf(double shortBearingDeg, double shortDistanceKm) {
  const double bearing = shortBearingDeg + 180;
  return {bearing >= 360 ? bearing - 360 : bearing, 360 / kDegreesPerKm - shortDistanceKm};
}

GreatCircle ComputeGreatCircle(const GeoPosition& station, const GeoPosition& target) {
  GreatCircle circle{};
  if (std::fabs(target.LatDeg) > 90) return circle;  // BearingInvalidTarget
  const double dLatDeg = target.LatDeg - station.LatDeg;
  const double dLonDeg = target.LonDeg - station.LonDeg;
  if (std::fabs(dLonDeg) == 180 && target.LatDeg + station.LatDeg == 0) circle.Case = BearingAntipode;
  else if (std::sqrt(dLatDeg * dLatDeg + dLonDeg * dLonDeg) < 0.001) circle.Case = BearingSamePlace;
  else if (std::fabs(dLonDeg) > 0.001) {
    ComputeGeneralCase(station, target, circle);
    SnapBearingOverPole(station, target, circle);
  } else ComputeMeridianCase(station, target, circle);
  if (circle.HasBearing()) circle.Long = LongPathOf(circle.BearingDeg, circle.DistanceKm);
  return circle;
}

std::string ResultLineText(const GreatCircle& circle, const GeoPosition& target) {
  std::string line;
  switch (circle.Case) {
    case BearingInvalidTarget: return Tr("  Suunta ja etaisyys eivat ole maarattavissa.");  // no locator either
    case BearingAntipode: line = Tr("Kaikki suunnat samanarvoisia, etaisyys 20000 km"); break;
    case BearingSamePlace: line = Tr("Kohde on sama kuin asemapaikka"); break;
    case BearingComputed:
      line = Tr("Suunta kohteeseen ") + FormatFixed(circle.BearingDeg, 5, 1) + Tr(" etaisyys ") +
             FormatFixed(circle.DistanceKm, 5, 0) + " km";
      break;
  }
  const ShortString<6> locator = LocatorOf(target.LatDeg, target.LonDeg);
  return line + Tr("  locator: ") + std::string(locator.c_str(), locator.Length);
}
