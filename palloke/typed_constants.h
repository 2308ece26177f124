// PALLOKE's own values of pi and its multiples, as they were first typed
// in: 12 or 14 digits, a few units off in the last ones. Bearings, paths,
// the sun model and its times are worked out with them so that every
// result agrees with the old program's to its last digit; they are kept as
// they are, not replaced by kPi (common/math_constants.h).
#pragma once

constexpr double kPiAsTyped = 3.14159265359;
constexpr double kHalfPiAsTyped = 1.5707963267942;
constexpr double kTwoPiAsTyped = 6.2831853071766;
constexpr double kDegreesPerRadianAsTyped = 57.295779513079;
// The step of the day-night line's sweep, 2 pi / 250, typed in likewise.
constexpr double kSweepStepAsTyped = 0.025132741228731;
