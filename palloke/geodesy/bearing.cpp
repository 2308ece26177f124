#include "palloke/geodesy/bearing.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/geodesy/locator.h"
#include "palloke/program_state.h"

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
BearingCase ComputeGeneralCase() {
  const double dLon = State.TargetLonRad - State.StationLonRad;
  const double c = std::cos(dLon) * State.TargetCosLat * State.StationCosLat +
                   State.TargetSinLat * State.StationSinLat;
  const double oneMinusSquare = 1 - c * c;
  const double divisor = oneMinusSquare > 0 ? std::sqrt(oneMinusSquare) * State.StationCosLat : 0;
  if (divisor == 0) return c > 0 ? BearingSamePlace : BearingAntipode;
  State.CosCentralAngle = c;
  State.CentralAngleRad = ArcCosClamped(c);
  const double cosBearing = (State.TargetSinLat - State.StationSinLat * c) / divisor;
  State.BearingDeg = ArcCosClamped(cosBearing) * State.DegreesPerRadian;
  if (std::sin(dLon) < 0) State.BearingDeg = 360 - State.BearingDeg;
  State.DistanceKm = State.CentralAngleRad * State.DegreesPerRadian / kDegreesPerKm;
  return BearingComputed;
}
}  // namespace

double ArcSinClamped(double x) {
  x = ClampArgument(x);
  return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCosClamped(double x) {
  x = ClampArgument(x);
  return State.HalfPi - std::atan(x / std::sqrt(1 - x * x));
}

BearingCase ComputeBearingValues() {
  State.SamePlaceFlag = false;
  State.AntipodeFlag = false;
  if (std::fabs(State.TargetLat) > 90) return BearingInvalidTarget;
  const double dLatDeg = State.TargetLat - State.StationLat;
  const double dLonDeg = State.TargetLon - State.StationLon;
  BearingCase found;
  if (std::fabs(dLonDeg) == 180 && State.TargetLat + State.StationLat == 0) {
    found = BearingAntipode;
  } else if (std::sqrt(dLatDeg * dLatDeg + dLonDeg * dLonDeg) < 0.001) {
    found = BearingSamePlace;
  } else if (std::fabs(std::fabs(dLonDeg) - 180) <= 0.001) {
    // On the opposite meridian the great circle runs over a pole; the
    // general case's bearing would be the clamped arccosine's 0.08 degrees
    // off north or south.
    const bool overNorthPole = State.TargetLat + State.StationLat > 0;
    State.BearingDeg = overNorthPole ? 0 : 180;
    const double arcDeg = overNorthPole ? 180 - State.StationLat - State.TargetLat
                                        : 180 + State.StationLat + State.TargetLat;
    State.CentralAngleRad = arcDeg / State.DegreesPerRadian;
    State.CosCentralAngle = std::cos(State.CentralAngleRad);
    State.DistanceKm = arcDeg / kDegreesPerKm;
    found = BearingComputed;
  } else if (std::fabs(dLonDeg) > 0.001) {
    found = ComputeGeneralCase();
  } else {
    // On the station's meridian; with equal latitudes the bearing stays.
    State.DistanceKm = std::fabs(dLatDeg) / kDegreesPerKm;
    if (State.TargetLat > State.StationLat) State.BearingDeg = 0;
    else if (State.TargetLat < State.StationLat) State.BearingDeg = 180;
    found = BearingComputed;
  }
  State.SamePlaceFlag = found == BearingSamePlace;
  State.AntipodeFlag = found == BearingAntipode;
  return found;
}

LongPath LongPathOf(double shortBearingDeg, double shortDistanceKm) {
  const double bearing = shortBearingDeg + 180;
  return {bearing >= 360 ? bearing - 360 : bearing, 360 / kDegreesPerKm - shortDistanceKm};
}

void ComputeBearingAndDistance() {
  switch (ComputeBearingValues()) {
    case BearingInvalidTarget:
      State.ResultLine.Assign(Tr("  Suunta ja etaisyys eivat ole maarattavissa."));
      return;  // no locator either
    case BearingAntipode:
      State.ResultLine.Assign(Tr("Kaikki suunnat samanarvoisia, etaisyys 20000 km"));
      break;
    case BearingSamePlace:
      State.ResultLine.Assign(Tr("Kohde on sama kuin asemapaikka"));
      break;
    case BearingComputed: {
      const std::string line = Tr("Suunta kohteeseen ") + FormatFixed(State.BearingDeg, 5, 1) + Tr(" etaisyys ") +
                               FormatFixed(State.DistanceKm, 5, 0) + " km";
      State.ResultLine.Assign(line.c_str(), line.size());
      State.RotatorBearing = State.BearingDeg;
      break;
    }
  }
  State.LocatorLat = State.TargetLat;
  State.LocatorLon = State.TargetLon;
  PositionToLocator();
  State.ResultLine.Append(Tr("  locator: "));
  State.ResultLine.Append(State.LocatorText.c_str(), State.LocatorText.Length);
}
