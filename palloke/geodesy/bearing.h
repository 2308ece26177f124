// Great-circle bearing and distance from the station to the target on a
// sphere of 40 000 km, and the result line shown for a new target.
#pragma once

// Arcsine and arccosine whose argument is held inside (-1, 1): beyond it
// the argument counts as +-0.999999, so the root inside never sees 0.
double ArcSinClamped(double x);
double ArcCosClamped(double x);
// How the station and target positions relate.
enum BearingCase { BearingInvalidTarget, BearingAntipode, BearingSamePlace, BearingComputed };
// The bearing and distance alone, without the result line or the locator:
// sets SamePlaceFlag and AntipodeFlag and, for BearingComputed, BearingDeg
// and DistanceKm (CentralAngleRad and CosCentralAngle off the meridian).
BearingCase ComputeBearingValues();
// Fills ResultLine (with the target's locator), SamePlaceFlag,
// AntipodeFlag, BearingDeg, DistanceKm, CentralAngleRad, CosCentralAngle
// and RotatorBearing from the station and target fields.
void ComputeBearingAndDistance();

// The long path: the great circle the other way round, for a target with a
// bearing of its own (BearingComputed).
struct LongPath {
  double BearingDeg;  // the short path's bearing + 180, in 0..360
  double DistanceKm;  // the whole circle (40 000 km) less the short distance
};
LongPath LongPathOf(double shortBearingDeg, double shortDistanceKm);
