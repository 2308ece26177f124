/*
 * Turns a compass bearing into the azimuth the rotator is sent to, starts that turn, and turns the
 * position read after a stop back into a bearing. The configured range, or failing that the
 * rotator's own, bounds the azimuth.
 */
#include "palloke/rotator/antenna_aim.h"

#include <cmath>
#include <limits>

#include "palloke/rotator/rotator_range.h"
#include "palloke/rotator/rotator_settings.h"

RotatorRange RangeInUse(Rotator& rotator) {
  RotatorRange range;
  if (RotatorRangeSetting(range)) return range;
  return rotator.Range();
}

double AzimuthForBearing(Rotator& rotator, double bearingDeg, bool eitherEnd) {
  // A rotator without a position reading (the card) gets the bearing as it
  // is whenever its range holds it, as it always has.
  double standsAt = std::numeric_limits<double>::quiet_NaN();
  double position = 0;
  if (rotator.Position(position) && std::isfinite(position)) standsAt = position;
  const RotatorRange range = RangeInUse(rotator);
  return eitherEnd ? CommandAzimuthEitherEndDeg(bearingDeg, standsAt, range)
                   : CommandAzimuthDeg(bearingDeg, standsAt, range);
}

bool StartTurnToBearing(Rotator& rotator, double bearingDeg, bool eitherEnd) {
  return rotator.StartTurn(AzimuthForBearing(rotator, bearingDeg, eitherEnd));
}

bool StopTurn(Rotator& rotator, double& bearingDeg) {
  // The stop goes out before the position is asked for, so the reading does not delay it. On
  // false, bearingDeg keeps the caller's value.
  rotator.Stop();
  double position = 0;
  if (!rotator.Position(position) || !std::isfinite(position)) return false;
  bearingDeg = BearingOfAzimuth(position);
  return true;
}

double BearingOfAzimuth(double azimuthDeg) {
  // fmod keeps the sign of the azimuth, so -160 stays -160 and needs the added turn to become 200.
  const double bearing = std::fmod(azimuthDeg, 360.0);
  return bearing < 0 ? bearing + 360 : bearing;
}
