#include "palloke/map/azimuthal_map_projection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/map/azimuthal_figure.h"
#include "palloke/program_state.h"
#include "palloke/typed_constants.h"
#include "platform/pc.h"

namespace {

// The antipode's lines, in the top right corner, which the disc leaves free.
constexpr int kAntipodeLeft = 504;
constexpr int kAntipodeGap = 4;
constexpr int kAntipodeLineHeight = 10;

// The cursor's steps on the screen: kilometres of the program's circle.
double StepKm(CursorStepKey key) {
  switch (key) {
    case CursorStepKey::kF1: return 50;
    case CursorStepKey::kF2: return 250;
    case CursorStepKey::kF3: break;
  }
  return 1000;
}

// Pixel rows of a text row on the adapter's graphics screen.
int CellRowsOf(const MapAdapterFit& fit) {
  switch (fit.Adapter) {
    case MapAdapterKind::kVga: return 16;
    case MapAdapterKind::kEga: return 14;
    default: break;
  }
  return 8;
}

bool SamePosition(const GeoDegrees& a, const GeoDegrees& b) { return a.Lat == b.Lat && a.Lon == b.Lon; }

}  // namespace

AzimuthalMapProjection::AzimuthalMapProjection(const MapAdapterFit& fit)
    : Fit(fit), Disc(FitDisc(fit.ScreenWidth, fit.ScreenHeight, CellRowsOf(fit))) {}

const AzimuthalEquidistant& AzimuthalMapProjection::Plane() const {
  const GeoPosition& station = State.Station;
  if (!PlaneForStation || PlaneForStation->CentreLatRad() != station.LatRad ||
      PlaneForStation->CentreLonRad() != station.LonRad)
    PlaneForStation = std::make_unique<AzimuthalEquidistant>(station.LatRad, station.LonRad, Disc);
  return *PlaneForStation;
}

bool AzimuthalMapProjection::Shows(const GeoPoint&) const { return true; }

MapPixel AzimuthalMapProjection::PixelOf(const GeoPoint& position) const {
  MapPixel pixel;
  Plane().PixelOf(position.LatRad, position.LonRad, pixel.X, pixel.Y);
  return pixel;
}

std::optional<GeoPoint> AzimuthalMapProjection::PositionAt(MapPixel pixel) const {
  const PlanePointKm point = Plane().PlaneOfPixel(pixel.X, pixel.Y);
  if (PlaneDistanceKm(point) > kAntipodeDistanceKm) return std::nullopt;
  GeoPoint position;
  Plane().PositionOf(point, position.LatRad, position.LonRad);
  return position;
}

// No seam: a line through the disc is one piece.
std::vector<std::vector<MapPixel>> AzimuthalMapProjection::TraceOf(const std::vector<GeoPoint>& line) const {
  std::vector<std::vector<MapPixel>> pieces(1);
  for (const GeoPoint& position : line) pieces[0].push_back(PixelOf(position));
  if (pieces[0].empty()) pieces.clear();
  return pieces;
}

// The day-night line is a closed curve on the disc: the evening points
// north to south, then the morning points back north, joined up pixel by
// pixel where the dots stand apart (each pixel once, so that the flips
// take it away again). Near the antipode the curve may run along the rim
// and come back across it: no joint spans more than a quarter of the disc.
std::vector<MapPixel> AzimuthalMapProjection::DayNightDots(const std::vector<DayNightPair>& line) const {
  std::vector<MapPixel> corners;
  for (const DayNightPair& pair : line) corners.push_back(PixelOf(pair.Evening));
  for (auto pair = line.rbegin(); pair != line.rend(); ++pair) corners.push_back(PixelOf(pair->Morning));
  if (!corners.empty()) corners.push_back(corners.front());
  std::set<std::pair<int, int>> seen;
  std::vector<MapPixel> dots;
  const auto add = [&](int x, int y) {
    if (seen.insert({x, y}).second) dots.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  };
  const double longest = Disc.RadiusX / 2;
  for (size_t i = 0; i < corners.size(); ++i) {
    const MapPixel& to = corners[i];
    if (i == 0 || std::hypot(to.X - corners[i - 1].X, to.Y - corners[i - 1].Y) > longest) {
      add(to.X, to.Y);
      continue;
    }
    const MapPixel& from = corners[i - 1];
    const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
    for (int k = 1; k <= steps; ++k)
      add(static_cast<int>(std::lround(from.X + (to.X - from.X) * static_cast<double>(k) / steps)),
          static_cast<int>(std::lround(from.Y + (to.Y - from.Y) * static_cast<double>(k) / steps)));
  }
  return dots;
}

void AzimuthalMapProjection::DrawFigure(const MapRun* runs, int count) const {
  const LandRaster land(runs, count);
  // The two-colour screen has a single ink; the rim is drawn in it.
  const int frame = Fit.FrameColour == kFrameInInk ? State.MapInk : Fit.FrameColour;
  DrawAzimuthalFigure(Plane(), land, {State.MapInk, State.MapPaper, frame}, 3 * CellRowsOf(Fit));
  // The rim is the antipode: where it lies, in the figure's own letters.
  const GeoPosition& station = State.Station;
  const double lat = -station.LatDeg, lon = station.LonDeg > 0 ? station.LonDeg - 180 : station.LonDeg + 180;
  SetColor(frame);
  const int top = 3 * CellRowsOf(Fit) + kAntipodeGap;
  // TRANSLATORS: at most 16 cells: the rim of the azimuthal map is the antipode
  OutTextXY(kAntipodeLeft, top, Tr("Reuna: antipodi"));
  OutTextXY(kAntipodeLeft, top + kAntipodeLineHeight, "L=" + FormatFixed(lat, 9, 4));
  OutTextXY(kAntipodeLeft, top + 2 * kAntipodeLineHeight, "P=" + FormatFixed(lon, 9, 4));
  SetColor(State.MapInk);
}

// The lower left corner, which the disc leaves free of land on VGA and
// nearly so on EGA and CGA; the station line and the title as on the world map.
MapTextPlaces AzimuthalMapProjection::TextPlaces() const { return MapTextPlaces{6, 17, 23, 53, 23}; }

GeoDegrees AzimuthalMapProjection::CursorStart(const GeoDegrees& station) const {
  CursorPoint = PlanePointKm{};
  CursorPointPosition = station;
  return station;
}

GeoDegrees AzimuthalMapProjection::CursorAfterStepKey(const GeoDegrees& at, CursorStepKey) const { return at; }

GeoDegrees AzimuthalMapProjection::CursorMoved(const GeoDegrees& at, CursorArrow arrow, CursorStepKey step) const {
  PlanePointKm point = CursorPoint;
  if (!SamePosition(at, CursorPointPosition))
    point = Plane().PlaneOf(at.Lat / kDegreesPerRadianAsTyped, at.Lon / kDegreesPerRadianAsTyped);
  const double km = StepKm(step);
  switch (arrow) {
    case CursorArrow::kUp: point.NorthKm += km; break;
    case CursorArrow::kDown: point.NorthKm -= km; break;
    case CursorArrow::kRight: point.EastKm += km; break;
    case CursorArrow::kLeft: point.EastKm -= km; break;
  }
  // A step beyond the rim (the antipode) is not taken.
  if (PlaneDistanceKm(point) > kAntipodeDistanceKm + 1e-6) return at;
  double latRad = 0, lonRad = 0;
  Plane().PositionOf(point, latRad, lonRad);
  CursorPoint = point;
  CursorPointPosition = GeoDegrees{latRad * kDegreesPerRadianAsTyped, lonRad * kDegreesPerRadianAsTyped};
  return CursorPointPosition;
}

std::unique_ptr<MapProjection> MakeAzimuthalMapProjection(const MapAdapterFit& fit) {
  return std::make_unique<AzimuthalMapProjection>(fit);
}
