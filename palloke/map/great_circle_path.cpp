#include "palloke/map/great_circle_path.h"

#include <cassert>
#include <cmath>

#include "common/number_rules.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/map_drawing.h"
#include "palloke/program_state.h"
#include "palloke/typed_constants.h"
#include "platform/pc.h"

namespace {

constexpr double kStepDeg = 2.5;

// Records the dot at (x, y) and draws it: a 2 x 2 block, or one pixel on the
// two-colour map.
void RecordAndDrawDot(int16_t x, int16_t y) {
  assert(State.PathPointCount < kPathPointLimit);  // the loops stop at the limit
  const int n = State.PathPointCount++;
  State.PathX[n] = x;
  State.PathY[n] = y;
  const MarkScope mark(MarkKind::kPath, true);
  if (State.MapLayout == MapLayoutKind::kCga) {
    FlipToPaper(x, y);
    return;
  }
  FlipToInk(x, y);
  FlipToInk(x + 1, y);
  FlipToInk(x, y + 1);
  FlipToInk(x + 1, y + 1);
}

void DrawGeneralPath() {
  const double step = kStepDeg / State.DegreesPerRadian;
  const double end = State.CentralAngleRad - step;
  const double cosBearing = std::cos(State.BearingDeg / State.DegreesPerRadian);
  double t = 0;
  do {
    t += step;
    const double sinLat = State.StationSinLat * std::cos(t) + State.StationCosLat * std::sin(t) * cosBearing;
    const double lat = ArcSinClamped(sinLat);
    // Beyond the map's latitude (and so at a pole) the point is skipped
    // before its longitude is worked out.
    if (std::fabs(lat) > State.MapLatLimit) continue;
    const double cosLat = std::sqrt(1 - sinLat * sinLat);
    const double dLon =
        ArcCosClamped((std::cos(t) - State.StationSinLat * sinLat) / (State.StationCosLat * cosLat));
    double lon = State.BearingDeg > 180 ? State.StationLonRad - dLon : State.StationLonRad + dLon;
    if (lon > kPiAsTyped) lon -= State.TwoPi;
    if (lon < -kPiAsTyped) lon += State.TwoPi;
    int16_t x, y;
    MapPixelOf(lat, lon, x, y);
    RecordAndDrawDot(x, y);
  } while (t < end && State.PathPointCount < kPathPointLimit);
}

// Target on the station's meridian: dots 2 degrees apart along it.
void DrawMeridianPath() {
  const double end = std::fabs(State.TargetLat - State.StationLat) / 2;
  const double towards = State.TargetLatRad > State.StationLatRad ? 1 : -1;
  const int16_t x = static_cast<int16_t>(RoundToLong(kMapPixelsPerDegreeLon * State.StationLon + State.MeridianX));
  double t = 0;
  do {
    const int n = State.PathPointCount + 1;
    t = n + 2;
    const double lat = State.StationLat + towards * 2 * n;
    RecordAndDrawDot(x, static_cast<int16_t>(RoundToLong(State.EquatorY - State.MapRowScale * lat)));
  } while (t < end && State.PathPointCount < kPathPointLimit);
}

}  // namespace

void DrawGreatCirclePath() {
  if (std::fabs(State.TargetLat) > 90) return;
  State.PathPointCount = 0;
  if (std::fabs(State.TargetLon - State.StationLon) > 0.001) DrawGeneralPath();
  else DrawMeridianPath();
}
