#include "palloke/sun/sun_overlay.h"

#include <cmath>

#include "common/math_constants.h"
#include "palloke/map/map_drawing.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

constexpr int kMarkCentreDot = 17;  // 1-based; already drawn by the first stroke

void FlipDotToInk(int x, int y) {
  FlipToInk(x, y);
  FlipToInk(x + 1, y);
}

void DrawSubsolarMark() {
  int16_t x0, y0;
  MapPixelOf(State.SunDeclinationRad, State.SubsolarLonRad, x0, y0);
  const int s = State.MapRowScale;
  const MarkScope mark(MarkKind::kSun, true);
  for (int i = 1; i <= kSunMarkDots; ++i) {
    const int k = i <= 11 ? i - 1 : i - 12;
    State.SunMarkX[i - 1] = static_cast<int16_t>(i <= 11 ? x0 - 10 + 2 * k : x0 + 10 - 2 * k);
    State.SunMarkY[i - 1] = static_cast<int16_t>(y0 - 5 * s + k * s);
    if (i != kMarkCentreDot) FlipDotToInk(State.SunMarkX[i - 1], State.SunMarkY[i - 1]);
  }
}

void RecordTerminatorPoint(int16_t x, int16_t y) {
  if (State.TerminatorCount >= kTerminatorLimit) return;
  State.TerminatorX[State.TerminatorCount] = x;
  State.TerminatorY[State.TerminatorCount] = y;
  ++State.TerminatorCount;
  const MarkScope mark(MarkKind::kDayNight, true);
  if (State.MapLayout == MapLayoutKind::kCga) FlipToPaper(x, y);
  else FlipToInk(x, y);
}

double WrapOnce(double lonRad) {
  if (lonRad > kPi) return lonRad - State.TwoPi;
  if (lonRad < -kPi) return lonRad + State.TwoPi;
  return lonRad;
}

// The circle 90 degrees from the sub-solar point, walked from its northern
// to its southern end; each latitude gives an evening and a morning point.
void DrawTerminator() {
  State.TerminatorCount = 0;
  for (int k = 0;; ++k) {
    const double t = State.SweepStart + k * State.SweepStep;
    if (t > State.SweepEnd) break;
    const double a = std::cos(t) * State.SunCosDec;
    const double rootA = std::sqrt(1 - a * a);
    const double b = (-a * State.SunSinDec) / (rootA * State.SunCosDec);
    const double q = 1 - b * b;
    if (q <= 0) continue;
    const double lat = std::atan(a / rootA);
    const double dLon = State.HalfPi - std::atan(b / std::sqrt(q));
    if (std::fabs(lat) > State.MapLatLimit) continue;
    int16_t x1, y, x2, y2;
    MapPixelOf(lat, WrapOnce(State.SubsolarLonRad + dLon), x1, y);
    RecordTerminatorPoint(x1, y);
    MapPixelOf(lat, WrapOnce(State.SubsolarLonRad - dLon), x2, y2);
    if (x2 != x1) RecordTerminatorPoint(x2, y);
  }
}

}  // namespace

void DrawSunOverlay() {
  State.SunDrawn = 1;
  DrawSubsolarMark();
  DrawTerminator();
}

void EraseSunOverlay() {
  if (State.SunDrawn > 0) {
    BeginMark(MarkKind::kSun, false);
    for (int i = 1; i <= kSunMarkDots; ++i) {
      if (i == kMarkCentreDot) continue;
      FlipToPaper(State.SunMarkX[i - 1], State.SunMarkY[i - 1]);
      FlipToPaper(State.SunMarkX[i - 1] + 1, State.SunMarkY[i - 1]);
    }
    BeginMark(MarkKind::kDayNight, false);
    for (int j = 0; j < State.TerminatorCount; ++j) FlipToPaper(State.TerminatorX[j], State.TerminatorY[j]);
    EndMark();
  }
  State.TerminatorCount = 0;
}
