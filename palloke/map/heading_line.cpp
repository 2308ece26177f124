#include "palloke/map/heading_line.h"

#include <cmath>
#include <vector>

#include "common/math_constants.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"

namespace {

// Closer than the path's 2.5 degrees: the line is the heading alone, with
// no target at its end, so it reads as a line, not as a path of dots.
constexpr double kStepDeg = 1;
constexpr int kSteps = 180;

DotTrace& LineDots() {
  // Shown as the path is: it is the way the antenna points.
  static DotTrace dots(MarkKind::kPath);
  return dots;
}

// The positions along the great circle of `bearingDeg` from the station,
// the station itself left out, up to its antipode.
std::vector<GeoPoint> HeadingPositions(double bearingDeg) {
  const double bearing = bearingDeg * kPi / 180;
  const double sinLat = std::sin(State.Station.LatRad);
  const double cosLat = std::cos(State.Station.LatRad);
  std::vector<GeoPoint> positions;
  for (int n = 1; n < kSteps; ++n) {
    const double t = n * kStepDeg * kPi / 180;
    const double sinLatAt =
        std::fmax(-1.0, std::fmin(1.0, sinLat * std::cos(t) + cosLat * std::sin(t) * std::cos(bearing)));
    const double lat = std::asin(sinLatAt);
    double lon =
        State.Station.LonRad + std::atan2(std::sin(bearing) * std::sin(t) * cosLat, std::cos(t) - sinLat * sinLatAt);
    lon = std::remainder(lon, 2 * kPi);
    positions.push_back(GeoPoint{lat, lon});
  }
  return positions;
}

}  // namespace

void DrawHeadingLine(double bearingDeg) {
  LineDots().Erase();
  if (!std::isfinite(bearingDeg) || std::fabs(State.Station.LatDeg) > 90) return;
  // One pixel: the target's path keeps its 2 x 2 dots apart from it.
  LineDots().Start({1, 1, MapFitInUse().TwoColour});
  for (const auto& piece : MapProjectionInUse().TraceOf(HeadingPositions(bearingDeg)))
    for (const MapPixel& pixel : piece) LineDots().Draw(pixel);
}

void EraseHeadingLine() { LineDots().Erase(); }

const DotTrace& HeadingLineDots() { return LineDots(); }
