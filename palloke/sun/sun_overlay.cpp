#include "palloke/sun/sun_overlay.h"

#include <cmath>
#include <vector>

#include "common/math_constants.h"
#include "palloke/map/dot_trace.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"

namespace {

constexpr int kSunMarkDots = 22;    // dots of the sub-solar X
constexpr int kMarkCentreDot = 17;  // 1-based; already drawn by the first stroke

// The X's dots, two pixels wide, flipped to the ink on every map.
DotTrace& SunMark() {
  static DotTrace mark(MarkKind::kSun);
  return mark;
}

// The day-night line's dots, single pixels.
DotTrace& Terminator() {
  static DotTrace line(MarkKind::kDayNight);
  return line;
}

void DrawSubsolarMark() {
  const MapProjection& projection = MapProjectionInUse();
  const MapPixel centre = projection.PixelOf(GeoPoint{State.SunDeclinationRad, State.SubsolarLonRad});
  const int s = projection.MarkRowStep();
  SunMark().Start({2, 1, false});
  for (int i = 1; i <= kSunMarkDots; ++i) {
    if (i == kMarkCentreDot) continue;
    const int k = i <= 11 ? i - 1 : i - 12;
    SunMark().Draw({static_cast<int16_t>(i <= 11 ? centre.X - 10 + 2 * k : centre.X + 10 - 2 * k),
                    static_cast<int16_t>(centre.Y - 5 * s + k * s)});
  }
}

// One turn is enough while the sub-solar longitude is within +-pi, as dLon lies between 0 and pi:
// 170 + 90 = 260 degrees becomes -100.
double WrapOnce(double lonRad) {
  if (lonRad > kPi) return lonRad - State.TwoPi;
  if (lonRad < -kPi) return lonRad + State.TwoPi;
  return lonRad;
}

// The circle 90 degrees from the sub-solar point, walked from its northern
// to its southern end; each latitude gives an evening and a morning point.
// The projection makes the dots of them.
void DrawTerminator() {
  std::vector<DayNightPair> line;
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
    line.push_back({{lat, WrapOnce(State.SubsolarLonRad + dLon)}, {lat, WrapOnce(State.SubsolarLonRad - dLon)}});
  }
  Terminator().Start({1, 1, MapFitInUse().TwoColour});
  for (const MapPixel& dot : MapProjectionInUse().DayNightDots(line)) Terminator().Draw(dot);
}

}  // namespace

void DrawSunOverlay() {
  State.SunDrawn = 1;
  DrawSubsolarMark();
  DrawTerminator();
}

void EraseSunOverlay() {
  if (State.SunDrawn > 0) {
    SunMark().Erase();
    Terminator().Erase();
  }
  Terminator().Forget();
}

const DotTrace& SunMarkDots() { return SunMark(); }

const DotTrace& TerminatorDots() { return Terminator(); }
