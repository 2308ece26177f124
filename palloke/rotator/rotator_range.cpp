/*
 * Picks the azimuth to command for a bearing on a rotator whose range may be more or less than a
 * circle, and parses such a range from text. CommandAzimuthDeg tries the bearing's azimuths a full
 * turn apart and falls back to an end of the range; the either-end variant runs it for both ends
 * of the beam and compares the results.
 */
#include "palloke/rotator/rotator_range.h"

#include <cmath>
#include <cstdlib>

namespace {

double IntoCircle(double bearingDeg) {
  const double wrapped = std::fmod(bearingDeg, 360.0);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The shorter way round, 0 to 180: for 350 and 10 the difference 340 becomes 20.
double CircleGapDeg(double a, double b) {
  const double gap = IntoCircle(a - b);
  return gap > 180 ? 360 - gap : gap;
}

bool ReadRangeNumber(const std::string& text, double& value) {
  // strtod on an empty text stops at its terminator, which the test below would accept as a valid
  // 0.
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(value);
}

}  // namespace

double CommandAzimuthDeg(double bearingDeg, double standsAtDeg, const RotatorRange& range) {
  // Skips the wrapping, so without a position 360 is sent as 360 and not as 0.
  if (!std::isfinite(standsAtDeg) && bearingDeg >= 0 && bearingDeg <= 360 && bearingDeg >= range.MinAzimuthDeg &&
      bearingDeg <= range.MaxAzimuthDeg)
    return bearingDeg;
  const double bearing = IntoCircle(std::isfinite(bearingDeg) ? bearingDeg : 0);
  // The azimuths of the bearing within the range, lowest first.
  const double lowest = bearing + 360 * std::ceil((range.MinAzimuthDeg - bearing) / 360);
  bool found = false;
  double best = 0;
  for (double azimuth = lowest; azimuth <= range.MaxAzimuthDeg; azimuth += 360) {
    if (!found || (std::isfinite(standsAtDeg) && std::fabs(azimuth - standsAtDeg) < std::fabs(best - standsAtDeg)))
      best = azimuth;
    found = true;
  }
  if (found) return best;
  // A dead sector: as near to the bearing as the rotator goes.
  const double toMin = CircleGapDeg(bearing, range.MinAzimuthDeg);
  const double toMax = CircleGapDeg(bearing, range.MaxAzimuthDeg);
  // On 20..340 the bearing 350 is 30 from the minimum and 10 from the maximum, so 340 is sent.
  // Bearing 0 is 20 from both: the end nearer to the antenna wins, or the minimum when its
  // position is unknown.
  if (toMin != toMax || !std::isfinite(standsAtDeg)) return toMin <= toMax ? range.MinAzimuthDeg : range.MaxAzimuthDeg;
  return std::fabs(range.MinAzimuthDeg - standsAtDeg) <= std::fabs(range.MaxAzimuthDeg - standsAtDeg)
             ? range.MinAzimuthDeg
             : range.MaxAzimuthDeg;
}

double CommandAzimuthEitherEndDeg(double bearingDeg, double standsAtDeg, const RotatorRange& range) {
  const double forward = CommandAzimuthDeg(bearingDeg, standsAtDeg, range);
  const double backward = CommandAzimuthDeg(bearingDeg + 180, standsAtDeg, range);
  if (!std::isfinite(standsAtDeg)) return forward;
  // An end the range cannot reach is not a way of pointing the beam.
  const bool forwardReached = CircleGapDeg(forward, bearingDeg) < 0.05;
  const bool backwardReached = CircleGapDeg(backward, bearingDeg + 180) < 0.05;
  // On 0..180 from 170, bearing 270 yields only the end stop 180, while its opposite 90 is truly
  // reached, so 90 wins despite the longer turn.
  if (forwardReached != backwardReached) return forwardReached ? forward : backward;
  return std::fabs(backward - standsAtDeg) < std::fabs(forward - standsAtDeg) ? backward : forward;
}

bool ParseAzimuthRange(const std::string& text, RotatorRange& range) {
  // The minimum may carry a sign, so the separator is the first ':' after
  // the first character.
  const size_t colon = text.find(':', 1);
  if (colon == std::string::npos) return false;
  double minimum = 0;
  double maximum = 0;
  if (!ReadRangeNumber(text.substr(0, colon), minimum) || !ReadRangeNumber(text.substr(colon + 1), maximum))
    return false;
  if (!(minimum < maximum) || minimum < -360 || maximum > 720 || maximum - minimum > 720) return false;
  range = {minimum, maximum};
  return true;
}
