// Where the antenna is sent for a bearing, and the stop: every turn (a
// typed target, the long path, the follow screen, a logger's packet, the
// park) is started here, within the rotator's real range.
#pragma once
#include "platform/rotator.h"

// The range turns are kept within: PALLOKE_ROTATOR_RANGE when set, else
// the rotator's own (rotctld's Min/Max Azimuth, the card's 0..360).
RotatorRange RangeInUse(Rotator& rotator);
// The azimuth `bearingDeg` is sent as (see CommandAzimuthDeg), from where
// the rotator says it stands (a rotator that cannot say gets the bearing
// itself when its range holds it). With `eitherEnd` the beam's back end
// will do too.
double AzimuthForBearing(Rotator& rotator, double bearingDeg, bool eitherEnd = false);
// Starts the turn to `bearingDeg` at that azimuth; false when nothing was
// sent (Rotator::StartTurn).
bool StartTurnToBearing(Rotator& rotator, double bearingDeg, bool eitherEnd = false);
// Stops the antenna where it is. Where it then points, as a bearing
// 0..360, in `bearingDeg`; false when the rotator cannot say (the card).
bool StopTurn(Rotator& rotator, double& bearingDeg);
// A bearing 0..360 for the screen from a rotator's azimuth (370 is 10,
// -160 is 200).
double BearingOfAzimuth(double azimuthDeg);
