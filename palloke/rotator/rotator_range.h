// The rotator's real range: from where the antenna stands and the azimuths
// the rotator can reach (0..450 with its overlap, -180..180 with its stop
// in the south, less than a circle for a rotator with a dead sector), the
// azimuth to command for a compass bearing. Every turn goes through here.
#pragma once
#include <string>

#include "platform/rotator.h"

// The azimuth within `range` that points the antenna to `bearingDeg` (any
// value; taken modulo 360) with the least turning from `standsAtDeg`: on
// 0..450 from 350 the bearing 10 is commanded as 370, on -180..180 the
// bearing 200 as -160. When the range holds no azimuth of that bearing (a
// dead sector), the end of the range nearer to the bearing. Without a known
// position (`standsAtDeg` not finite) the bearing as given when the range
// holds it, else its lowest azimuth. Never outside the range.
double CommandAzimuthDeg(double bearingDeg, double standsAtDeg, const RotatorRange& range);
// The same for a beam that works both ways (N1MM's bidirectional): the
// bearing or its opposite, whichever needs the shorter turn.
double CommandAzimuthEitherEndDeg(double bearingDeg, double standsAtDeg, const RotatorRange& range);

// "MIN:MAX" in degrees (decimals allowed): MIN below MAX, both within
// -360..720, at most two turns apart. False for anything else.
bool ParseAzimuthRange(const std::string& text, RotatorRange& range);
