#include "palloke/map/world_map_projection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "palloke/map/map_drawing.h"
#include "palloke/program_state.h"
#include "palloke/typed_constants.h"
#include "platform/pc.h"

namespace {

// The cursor steps keep it on centres of locator subsquares (2.5' of
// latitude by 5' of longitude).
constexpr double kSubsquareLatDeg = 2.5 / 60;
constexpr double kSubsquareLonDeg = 5.0 / 60;

struct CursorSteps {
  double LatDeg, LonDeg;
};

CursorSteps StepsOf(CursorStepKey key) {
  switch (key) {
    case CursorStepKey::kF1: return {kSubsquareLatDeg, kSubsquareLonDeg};
    case CursorStepKey::kF2: return {1, 2};
    case CursorStepKey::kF3: break;
  }
  return {5, 10};
}

// Outer rectangle from `top` to `outerBottom`, inner frame lines down to
// `innerBottom`; the two share the top edge.
void DrawFrame(int top, int innerBottom, int outerBottom) {
  const MarkScope mark(MarkKind::kFrame, true);
  Line(20, top, 620, top);
  Line(620, top, 620, outerBottom);
  Line(620, outerBottom, 20, outerBottom);
  Line(20, outerBottom, 20, top);
  Line(610, top, 610, innerBottom);
  Line(610, innerBottom, 30, innerBottom);
  Line(30, innerBottom, 30, top);
}

void DrawAxes(int equatorRow, int top, int bottom) {
  const MarkScope mark(MarkKind::kFrame, true);
  for (int x = 30; x <= 610; ++x) FlipToInk(x, equatorRow);
  for (int y = top; y <= bottom; ++y) FlipToInk(kMeridianColumn, y);
}

}  // namespace

WorldMapProjection::WorldMapProjection(const MapAdapterFit& fit)
    : Fit(fit),
      EquatorRow(100.0 * fit.RowsPerDegree + fit.TopRow),
      PixelsPerRadianX(kDegreesPerRadianAsTyped * kMapPixelsPerDegreeLon),
      PixelsPerRadianY(fit.RowsPerDegree * kDegreesPerRadianAsTyped),
      LatLimitRad(kMapLatLimitDeg / kDegreesPerRadianAsTyped) {}

bool WorldMapProjection::Shows(const GeoPoint& position) const { return !(std::fabs(position.LatRad) > LatLimitRad); }

MapPixel WorldMapProjection::PixelOf(const GeoPoint& position) const {
  return {static_cast<int16_t>(RoundToLong(kMeridianColumn + PixelsPerRadianX * position.LonRad)),
          static_cast<int16_t>(RoundToLong(EquatorRow - PixelsPerRadianY * position.LatRad))};
}

MapPixel WorldMapProjection::PixelOfDegrees(const GeoDegrees& position) const {
  return {static_cast<int16_t>(RoundToLong(kMapPixelsPerDegreeLon * position.Lon + kMeridianColumn)),
          static_cast<int16_t>(RoundToLong(EquatorRow - Fit.RowsPerDegree * position.Lat))};
}

std::optional<GeoPoint> WorldMapProjection::PositionAt(MapPixel pixel) const {
  const double latDeg = (EquatorRow - pixel.Y) / Fit.RowsPerDegree;
  const double lonDeg = (pixel.X - kMeridianColumn) / kMapPixelsPerDegreeLon;
  if (std::fabs(latDeg) > kMapLatLimitDeg || std::fabs(lonDeg) > 180) return std::nullopt;
  return GeoPoint{latDeg / kDegreesPerRadianAsTyped, lonDeg / kDegreesPerRadianAsTyped};
}

std::vector<std::vector<MapPixel>> WorldMapProjection::TraceOf(const std::vector<GeoPoint>& line) const {
  std::vector<std::vector<MapPixel>> pieces;
  bool open = false;
  for (const GeoPoint& position : line) {
    if (!Shows(position)) {
      open = false;
      continue;
    }
    const MapPixel pixel = PixelOf(position);
    // A step of more than half the width is the line going round the back.
    if (open && std::abs(pixel.X - pieces.back().back().X) > Fit.ScreenWidth / 2) open = false;
    if (!open) pieces.emplace_back();
    pieces.back().push_back(pixel);
    open = true;
  }
  return pieces;
}

void WorldMapProjection::DrawFigure(const MapRun* runs, int count) const {
  const int s = Fit.RowsPerDegree;
  for (int i = 0; i < count; ++i) {
    // Clipped to the screen first: a file may hold runs of the format's
    // whole range (-32768..32767), and a line drawn from end to end would
    // walk every one of its columns to find the few on the screen.
    const int from = std::max(std::min(runs[i].XStart, runs[i].XEnd), int16_t{0});
    const int to = std::min(std::max(runs[i].XStart, runs[i].XEnd), static_cast<int16_t>(Fit.ScreenWidth - 1));
    if (from > to) continue;
    for (int r = 0; r < s; ++r) {
      const int y = s * runs[i].Row + Fit.TopRow + r;
      if (y >= 0 && y < Fit.ScreenHeight) Line(from, y, to, y);
    }
  }
  if (Fit.FrameColour != kFrameInInk) SetColor(Fit.FrameColour);
  if (Fit.ShortFigure()) {
    DrawFrame(43, 196, 210);
    DrawAxes(120, 43, 196);
  } else {
    DrawFrame(24 * s, 176 * s, 180 * s);
    DrawAxes(100 * s, 24 * s, 176 * s);
  }
}

// The grid numbers stand at fixed cells of the tall figure.
bool WorldMapProjection::OffersGrid() const { return Fit.RowsPerDegree == 2 && !Fit.ShortFigure(); }

// Parallels every 10 degrees and meridians every 20 degrees, dotted every
// fourth pixel.
void WorldMapProjection::DrawGrid() const {
  const int s = Fit.RowsPerDegree;
  for (int i = 1; i <= 15; ++i) {
    const int y = s * (10 * i + 20);
    if (y == 100 * s) continue;
    for (int x = 30; x <= 610; ++x)
      if (x % 4 == 0) FlipToInk(x, y);
  }
  for (int i = 1; i <= 17; ++i) {
    const int x = 32 * i + 32;
    if (x == kMeridianColumn) continue;
    for (int y = 25 * s; y <= 170 * s; ++y)
      if (y % 4 == 0) FlipToInk(x, y);
  }
  DrawGridLabels();
}

void WorldMapProjection::DrawGridLabels() const {
  SetColor(Fit.FrameColour == kFrameInInk ? State.MapInk : Fit.FrameColour);
  for (int i = 1; i <= 17; ++i)
    if (i != 9) OutTextXY(32 * i + 10, 205, FormatInteger(20 * i - 180, 4));
  for (int i = 1; i <= 15; ++i)
    if (i != 8) OutTextXY(260, 20 * i + 37, FormatInteger(80 - 10 * i, 3));
}

MapTextPlaces WorldMapProjection::TextPlaces() const {
  return MapTextPlaces{6, 17, Fit.ShortFigure() ? 17 : 23, 53, 23};
}

// In the middle of the North Atlantic, on a subsquare centre.
GeoDegrees WorldMapProjection::CursorStart(const GeoDegrees&) const {
  return {35 + kSubsquareLatDeg / 2, -(40 + kSubsquareLonDeg / 2)};
}

// F2 and F3 move the cursor to the centre of the subsquare at the start of
// its whole degree (whole part toward zero); F1 leaves it where it is.
GeoDegrees WorldMapProjection::CursorAfterStepKey(const GeoDegrees& at, CursorStepKey key) const {
  if (key == CursorStepKey::kF1) return at;
  return {IntPart(at.Lat) + kSubsquareLatDeg / 2, IntPart(at.Lon) + kSubsquareLonDeg / 2};
}

GeoDegrees WorldMapProjection::CursorMoved(const GeoDegrees& at, CursorArrow arrow, CursorStepKey step) const {
  const CursorSteps steps = StepsOf(step);
  GeoDegrees moved = at;
  switch (arrow) {
    case CursorArrow::kUp:
      if (at.Lat < kMapLatLimitDeg) moved.Lat += steps.LatDeg;
      break;
    case CursorArrow::kDown:
      if (at.Lat > -kMapLatLimitDeg) moved.Lat -= steps.LatDeg;
      break;
    case CursorArrow::kRight:
      if (at.Lon < 180) moved.Lon += steps.LonDeg;
      break;
    case CursorArrow::kLeft:
      if (at.Lon > -180) moved.Lon -= steps.LonDeg;
      break;
  }
  return moved;
}

std::unique_ptr<MapProjection> MakeWorldMapProjection(const MapAdapterFit& fit) {
  return std::make_unique<WorldMapProjection>(fit);
}
