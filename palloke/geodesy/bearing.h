// Great-circle bearing and distance from the station to the target on a
// sphere of 40 000 km, the long path the other way round, and the result
// line's text. Pure functions: positions in, values out.
#pragma once
#include <string>

#include "palloke/geodesy/angles.h"

// Arcsine and arccosine whose argument is held inside (-1, 1): beyond it
// the argument counts as +-0.999999, so the root inside never sees 0.
double ArcSinClamped(double x);
double ArcCosClamped(double x);

// How the station and target positions relate. The zero value is the
// invalid target, so a GreatCircle{} is neither the same place nor the
// antipode.
enum BearingCase { BearingInvalidTarget, BearingAntipode, BearingSamePlace, BearingComputed };

// The long path: the great circle the other way round, for a target with a
// bearing of its own (BearingComputed).
struct LongPath {
  double BearingDeg;  // the short path's bearing + 180, in 0..360
  double DistanceKm;  // the whole circle (40 000 km) less the short distance
};
LongPath LongPathOf(double shortBearingDeg, double shortDistanceKm);

// The great circle from the station to the target. The numbers are set for
// BearingComputed only (zero otherwise); the central angle only off the
// station's meridian, where the path is drawn along the circle.
struct GreatCircle {
  BearingCase Case;        // how the two positions relate
  double BearingDeg;       // degrees 0..360 clockwise from north
  double DistanceKm;       // kilometres along the short path
  double CentralAngleRad;  // radians between the two, off the meridian only
  double CosCentralAngle;  // its cosine, likewise
  LongPath Long;           // the other way round

  bool SamePlace() const { return Case == BearingSamePlace; }
  bool Antipode() const { return Case == BearingAntipode; }
  bool HasBearing() const { return Case == BearingComputed; }
};
// A target more than 90 degrees from the equator is invalid; the station
// is taken as it is.
GreatCircle ComputeGreatCircle(const GeoPosition& station, const GeoPosition& target);

// The result line shown for a new target: bearing and distance or the
// special case, then the target's locator (none for an invalid target).
std::string ResultLineText(const GreatCircle& circle, const GeoPosition& target);
