#include "palloke/map/azimuthal_map.h"

#include <memory>
#include <string>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/map/azimuthal_figure.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

constexpr int kFrameColour = kLightRed;  // as the tall world map's frame
// The antipode's lines, in the top right corner, which the disc leaves free.
constexpr int kAntipodeLeft = 504;
constexpr int kAntipodeGap = 4;
constexpr int kAntipodeLineHeight = 10;

struct BuiltFor {
  double LatRad, LonRad;
  int Width, Height;
};

}  // namespace

const AzimuthalEquidistant& AzimuthalMapProjection() {
  static std::unique_ptr<AzimuthalEquidistant> projection;
  static BuiltFor builtFor{};
  const BuiltFor now{State.StationLatRad, State.StationLonRad, GetMaxX() + 1, GetMaxY() + 1};
  if (!projection || now.LatRad != builtFor.LatRad || now.LonRad != builtFor.LonRad || now.Width != builtFor.Width ||
      now.Height != builtFor.Height) {
    projection = std::make_unique<AzimuthalEquidistant>(now.LatRad, now.LonRad,
                                                        FitDisc(now.Width, now.Height, CellHeight()));
    builtFor = now;
  }
  return *projection;
}

void DrawAzimuthalMap() {
  const LandRaster land(State.MapSegments, State.MapSegmentCount);
  // The two-colour screen has a single ink; the rim is drawn in it.
  const int frame = State.MapLayout == MapLayoutKind::kCga ? State.MapInk : kFrameColour;
  DrawAzimuthalFigure(AzimuthalMapProjection(), land, {State.MapInk, State.MapPaper, frame}, 3 * CellHeight());
  // The rim is the antipode: where it lies, in the figure's own letters
  // (a switch of map draws them away with the figure).
  const double lat = -State.StationLat, lon = State.StationLon > 0 ? State.StationLon - 180 : State.StationLon + 180;
  SetColor(frame);
  const int top = 3 * CellHeight() + kAntipodeGap;
  // TRANSLATORS: at most 16 cells: the rim of the azimuthal map is the antipode
  OutTextXY(kAntipodeLeft, top, Tr("Reuna: antipodi"));
  OutTextXY(kAntipodeLeft, top + kAntipodeLineHeight, "L=" + FormatFixed(lat, 9, 4));
  OutTextXY(kAntipodeLeft, top + 2 * kAntipodeLineHeight, "P=" + FormatFixed(lon, 9, 4));
  SetColor(State.MapInk);
}
