#include "palloke/map/great_circle_path.h"

#include <cmath>
#include <vector>

#include "common/number_rules.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "palloke/typed_constants.h"

namespace {

constexpr double kStepDeg = 2.5;
// The long path's dots stand twice as far apart, so that it reads apart
// from the short one.
constexpr double kLongPathStepDeg = 5;

DotTrace& PathDots() {
  static DotTrace dots(MarkKind::kPath);
  return dots;
}

// A 2 x 2 block, or one pixel on the two-colour map.
DotTrace::Shape PathDotShape() {
  if (MapFitInUse().TwoColour) return {1, 1, true};
  return {2, 2, false};
}

// The positions 2.5 degrees of arc apart from the station towards the
// target, the station and the target left out.
std::vector<GeoPoint> GeneralPathPositions() {
  const double step = kStepDeg / State.DegreesPerRadian;
  const double end = State.Course.CentralAngleRad - step;
  const double cosBearing = std::cos(State.Course.BearingDeg / State.DegreesPerRadian);
  std::vector<GeoPoint> positions;
  double t = 0;
  do {
    t += step;
    const double sinLat = State.Station.SinLat * std::cos(t) + State.Station.CosLat * std::sin(t) * cosBearing;
    const double lat = ArcSinClamped(sinLat);
    const double cosLat = std::sqrt(1 - sinLat * sinLat);
    // At a pole every longitude is the same point.
    const double dLon =
        cosLat > 0 ? ArcCosClamped((std::cos(t) - State.Station.SinLat * sinLat) / (State.Station.CosLat * cosLat)) : 0;
    double lon = State.Course.BearingDeg > 180 ? State.Station.LonRad - dLon : State.Station.LonRad + dLon;
    if (lon > kPiAsTyped) lon -= State.TwoPi;
    if (lon < -kPiAsTyped) lon += State.TwoPi;
    positions.push_back(GeoPoint{lat, lon});
  } while (t < end);
  return positions;
}

void DrawGeneralPath() {
  const MapProjection& projection = MapProjectionInUse();
  for (const auto& piece : projection.TraceOf(GeneralPathPositions()))
    for (const MapPixel& pixel : piece) PathDots().Draw(pixel);
}

// Target on the station's meridian: dots 2 degrees apart along it, up to
// two short of the target, the whole way as typed.
void DrawMeridianPath() {
  const double end = std::fabs(State.Target.LatDeg - State.Station.LatDeg) / 2;
  const double towards = State.Target.LatRad > State.Station.LatRad ? 1 : -1;
  const MapProjection& projection = MapProjectionInUse();
  for (int n = 1;; ++n) {
    PathDots().Draw(projection.PixelOfDegrees({State.Station.LatDeg + towards * 2 * n, State.Station.LonDeg}));
    if (!(n + 2 < end)) break;
  }
}

// The long path: from the station the other way (the bearing + 180) round
// the rest of the circle to the target, the station and the target left out.
std::vector<GeoPoint> LongPathPositions() {
  const double step = kLongPathStepDeg / State.DegreesPerRadian;
  // The arc from the distance: the meridian case gives no central angle.
  const double shortArc = State.Course.DistanceKm * (360.0 / 40000) / State.DegreesPerRadian;
  const double end = State.TwoPi - shortArc - step / 2;
  const double bearingRad = (State.Course.BearingDeg + 180) / State.DegreesPerRadian;
  std::vector<GeoPoint> positions;
  for (double t = step; t < end; t += step) {
    const double sinLat =
        State.Station.SinLat * std::cos(t) + State.Station.CosLat * std::sin(t) * std::cos(bearingRad);
    const double lat = ArcSinClamped(sinLat);
    const double dLon = std::atan2(std::sin(bearingRad) * std::sin(t) * State.Station.CosLat,
                                   std::cos(t) - State.Station.SinLat * sinLat);
    double lon = State.Station.LonRad + dLon;
    if (lon > kPiAsTyped) lon -= State.TwoPi;
    if (lon < -kPiAsTyped) lon += State.TwoPi;
    positions.push_back(GeoPoint{lat, lon});
  }
  return positions;
}

void DrawLongPath() {
  const MapProjection& projection = MapProjectionInUse();
  for (const auto& piece : projection.TraceOf(LongPathPositions()))
    for (const MapPixel& pixel : piece) PathDots().Draw(pixel);
}

}  // namespace

void DrawGreatCirclePath() {
  if (std::fabs(State.Target.LatDeg) > 90) return;
  PathDots().Start(PathDotShape());
  if (std::fabs(State.Target.LonDeg - State.Station.LonDeg) > 0.001) DrawGeneralPath();
  else DrawMeridianPath();
  if (MapProjectionInUse().ShowsLongPath()) DrawLongPath();
}

const DotTrace& GreatCirclePathDots() { return PathDots(); }

void EraseGreatCirclePathDots() { PathDots().Erase(); }

void ForgetGreatCirclePath() { PathDots().Forget(); }
