#include "palloke/map/azimuthal_figure.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "common/math_constants.h"
#include "palloke/map/world_map_projection.h"
#include "platform/pc.h"

namespace {

// The map file's raster: degree rows 0..199 (100 minus the latitude) of
// the 640 columns of the world map.
constexpr int kRasterRows = 200;
constexpr int kRasterColumns = 640;

constexpr double kRingStepKm = 5000;
constexpr int kSpokeStepDeg = 30;
// The dotted rings and spokes have a dot every 4 units of the monitor.
constexpr double kDotSpacing = 4;
// The spokes start clear of the station cross.
constexpr double kSpokeStart = 22;

bool InsideDisc(const DiscFit& disc, double x, double y) {
  const double u = (x - disc.CentreX) / disc.RadiusX, v = (y - disc.CentreY) / disc.RadiusY;
  return u * u + v * v <= 1;
}

void Flip(int x, int y, const AzimuthalColours& colours) {
  PutPixel(x, y, GetPixel(x, y) == colours.Ink ? colours.Paper : colours.Ink);
}

void DrawRim(const DiscFit& disc, int colour) {
  const MarkScope mark(MarkKind::kFrame, true);
  const int steps = static_cast<int>(std::ceil(2 * kPi * std::max(disc.RadiusX, disc.RadiusY) * 2));
  for (int i = 0; i < steps; ++i) {
    const double angle = 2 * kPi * i / steps;
    PutPixel(static_cast<int>(std::lround(disc.CentreX + disc.RadiusX * std::sin(angle))),
             static_cast<int>(std::lround(disc.CentreY - disc.RadiusY * std::cos(angle))), colour);
  }
}

void WriteCentredText(double x, double y, const std::string& text) {
  OutTextXY(static_cast<int>(std::lround(x - 4.0 * text.size())), static_cast<int>(std::lround(y - 4)), text);
}

// The bearing numbers round the rim, 0 at the top, in the frame colour:
// the overlays stay inside the disc.
void DrawBearingNumbers(const DiscFit& disc) {
  for (int bearing = 0; bearing < 360; bearing += kSpokeStepDeg) {
    const std::string text = std::to_string(bearing);
    const double angle = bearing * kPi / 180, s = std::sin(angle), c = std::cos(angle);
    // Out from the rim by the gap and half the text's extent that way.
    const double halfWidth = 4.0 * text.size();
    const double x = disc.CentreX + s * (disc.RadiusX + 3 + halfWidth * std::fabs(s));
    const double y = disc.CentreY - c * (disc.RadiusY + 3 + 4 * std::fabs(c));
    WriteCentredText(x, y, text);
  }
}

// The ring numbers below the centre, beside the spoke of 180 degrees, in
// ink on a box of paper: the path and the sun are flipped over them, and
// a flip between ink and paper comes off again without a trace.
void DrawRingNumbers(const DiscFit& disc, const AzimuthalColours& colours) {
  SetColor(colours.Ink);
  for (int ring = 1; ring * kRingStepKm < kAntipodeDistanceKm; ++ring) {
    const std::string text = std::to_string(static_cast<int>(ring * kRingStepKm));
    const int left = static_cast<int>(disc.CentreX) + 3;
    const int top =
        static_cast<int>(std::lround(disc.CentreY + disc.RadiusY * ring * kRingStepKm / kAntipodeDistanceKm)) + 2;
    for (int y = top - 1; y <= top + 8; ++y)
      for (int x = left - 1; x <= left + 8 * static_cast<int>(text.size()); ++x) PutPixel(x, y, colours.Paper);
    OutTextXY(left, top, text);
  }
}

}  // namespace

LandRaster::LandRaster(const MapRun* runs, int count) : cells_(kRasterRows * kRasterColumns, 0) {
  for (int i = 0; i < count; ++i) {
    const auto& run = runs[i];
    if (run.Row < 0 || run.Row >= kRasterRows) continue;
    const int from = std::max(0, static_cast<int>(std::min(run.XStart, run.XEnd)));
    const int to = std::min(kRasterColumns - 1, static_cast<int>(std::max(run.XStart, run.XEnd)));
    if (from > to) continue;
    std::fill(cells_.begin() + run.Row * kRasterColumns + from, cells_.begin() + run.Row * kRasterColumns + to + 1, 1);
  }
}

bool LandRaster::LandAt(double latDeg, double lonDeg) const {
  const long row = std::lround(100 - latDeg);
  const long column = std::lround(kMeridianColumn + kMapPixelsPerDegreeLon * lonDeg);
  if (row < 0 || row >= kRasterRows || column < 0 || column >= kRasterColumns) return false;
  return cells_[row * kRasterColumns + column] != 0;
}

std::vector<std::pair<int, int>> AzimuthalGuidePixels(const DiscFit& disc) {
  std::set<std::pair<int, int>> pixels;
  const auto add = [&pixels](double x, double y) {
    pixels.insert({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
  };
  for (int ring = 1; ring * kRingStepKm < kAntipodeDistanceKm; ++ring) {
    const double part = ring * kRingStepKm / kAntipodeDistanceKm;
    // On the monitor the ring is a circle of RadiusX units.
    const int dots = static_cast<int>(std::lround(2 * kPi * disc.RadiusX * part / kDotSpacing));
    for (int i = 0; i < dots; ++i) {
      const double angle = 2 * kPi * i / dots;
      add(disc.CentreX + part * disc.RadiusX * std::sin(angle), disc.CentreY - part * disc.RadiusY * std::cos(angle));
    }
  }
  for (int bearing = 0; bearing < 360; bearing += kSpokeStepDeg) {
    const double angle = bearing * kPi / 180;
    for (double units = kSpokeStart; units < disc.RadiusX - 1; units += kDotSpacing) {
      const double part = units / disc.RadiusX;
      add(disc.CentreX + part * disc.RadiusX * std::sin(angle), disc.CentreY - part * disc.RadiusY * std::cos(angle));
    }
  }
  return {pixels.begin(), pixels.end()};
}

void DrawAzimuthalFigure(const AzimuthalEquidistant& projection, const LandRaster& land,
                         const AzimuthalColours& colours, int firstRow) {
  const DiscFit& disc = projection.Disc();
  const double radToDeg = 180 / kPi;
  for (int y = firstRow; y <= GetMaxY(); ++y) {
    for (int x = 0; x <= GetMaxX(); ++x) {
      int colour = colours.Paper;
      if (InsideDisc(disc, x, y)) {
        double latRad, lonRad;
        projection.PositionOf(projection.PlaneOfPixel(x, y), latRad, lonRad);
        if (land.LandAt(latRad * radToDeg, lonRad * radToDeg)) colour = colours.Ink;
      }
      PutPixel(x, y, colour);
    }
  }
  for (const auto& [x, y] : AzimuthalGuidePixels(disc)) Flip(x, y, colours);
  // The rim in ink, as the overlays that reach it are flipped.
  DrawRim(disc, colours.Ink);
  SetColor(colours.Frame);
  DrawBearingNumbers(disc);
  DrawRingNumbers(disc, colours);
  SetColor(colours.Ink);
}
