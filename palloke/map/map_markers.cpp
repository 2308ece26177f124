/*
 * Draws the station cross, the target X and the texts around them over the map, asking the
 * projection in use for pixels and text cells. The X is made of pixel flips, so the same call
 * draws and removes it, and TargetMarkShown has to follow each flip. The cursor loop and the map
 * switch share that flag and the stored cursor pixel with this code.
 */
#include "palloke/map/map_markers.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/angles.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

// A station cross dot is painted in the fit's frame colour where it has
// one (the tall map), a flip elsewhere.
void PaintCrossPixel(int x, int y) {
  const int frameColour = MapFitInUse().FrameColour;
  // Painting twice leaves the cross standing, while a second flip would take it away; callers must
  // therefore not rely on a redraw to remove it.
  if (frameColour != kFrameInInk) PutPixel(x, y, frameColour);
  else FlipToPaper(x, y);
}

// A dot of the target X: two pixels side by side.
void FlipMarkDot(int x, int y) {
  if (MapFitInUse().TwoColour) {
    FlipToPaper(x, y);
    FlipToPaper(x + 1, y);
  } else {
    FlipToInk(x, y);
    FlipToInk(x + 1, y);
  }
}

void WriteStationLine() {
  const int row = MapProjectionInUse().TextPlaces().StationLineRow;
  if (State.StationSource < kStationFromCoordinates) {
    // A name of 6 characters starts at column 35 and, with the two " * ", fills 12 cells up to
    // column 46.
    const int column = static_cast<int>(RoundToLong(38 - State.StationName.Length / 2.0));
    GotoXY(column, row);
    WritePrompt(std::string(" * ") + State.StationName.c_str() + " * ");
  } else {
    GotoXY(28, row);
    WritePrompt("L=" + FormatFixed(State.Station.LatDeg, 8, 4) + " P=" + FormatFixed(State.Station.LonDeg, 9, 4));
  }
}

}  // namespace

// Whether the X lies off the map. A cursor X is judged by the position it
// was drawn for, so that its removal is judged alike.
bool TargetMarkOffMap() {
  if (State.PickOnMap) return !State.CursorMarkOnMap;
  return !MapProjectionInUse().Shows(GeoPoint{State.Target.LatRad, State.Target.LonRad});
}

void WriteMapText(int column, int row, const char* text) {
  GotoXY(column, row);
  WritePrompt(text);
}

// On the world map the readout starts at column 6, row 17, so kReadoutLatRow with a column offset
// of 12 writes at column 18, row 20.
void WriteReadoutText(int rowOffset, const char* text, int columnOffset) {
  const MapTextPlaces places = MapProjectionInUse().TextPlaces();
  WriteMapText(places.ReadoutColumn + columnOffset, places.ReadoutRow + rowOffset, text);
}

void DrawStationMark() {
  const MapProjection& projection = MapProjectionInUse();
  const GeoPoint station{State.Station.LatRad, State.Station.LonRad};
  // Off the map StationMarkShown is left as it was, so ShowMapWithStation comes back here each
  // time and writes the note again.
  if (!projection.Shows(station)) {
    WriteReadoutText(kReadoutNoteRow, Tr("Ulkona kartalta"));
  } else {
    State.StationMarkShown = true;
    const MarkScope mark(MarkKind::kStation, true);
    const MapPixel centre = projection.PixelOf(station);
    const int px = centre.X, py = centre.Y;
    const int s = projection.MarkRowStep();
    // The centre is two pixels wide (px and px + 1), hence the extra 1 on the right: the arms run
    // from px - 3 to px - 17 and from px + 4 to px + 18, equally far from the middle.
    for (int dx = 3; dx <= 17; dx += 2) {  // horizontal arm, a gap round the centre
      for (int x : {px - dx, px + dx + 1}) {
        PaintCrossPixel(x, py);
        PaintCrossPixel(x, py + 1);
      }
    }
    for (int k = 1; k <= 7; ++k) {         // vertical arm: 7 dots above, 6 below
      for (int y : {py - k * s, py + k * s}) {
        if (y == py + 7 * s) continue;
        PaintCrossPixel(px, y);
        PaintCrossPixel(px + 1, y);
      }
    }
  }
  WriteStationLine();
}

void ToggleTargetMark() {
  // A latitude beyond 90 gives neither X nor coordinates, only the heading and the name.
  // RunMapCursor sets the latitude to 0 beforehand so that its X passes this test.
  if (std::fabs(State.Target.LatDeg) <= 90) {
    const MapProjection& projection = MapProjectionInUse();
    if (TargetMarkOffMap()) {
      WriteReadoutText(kReadoutNoteRow, Tr("Ulkona kartalta"));
    } else {
      // The cursor loop changes CursorLat and CursorLon before it removes the old X, so the X must
      // be flipped at the stored pixel, not at one computed from the new position.
      MapPixel centre{State.CursorX, State.CursorY};
      if (!State.PickOnMap) centre = projection.PixelOf(GeoPoint{State.Target.LatRad, State.Target.LonRad});
      const int px = centre.X, py = centre.Y;
      State.TargetMarkShown = !State.TargetMarkShown;
      const MarkScope mark(State.PickOnMap ? MarkKind::kCursor : MarkKind::kTarget, State.TargetMarkShown);
      const int s = projection.MarkRowStep();
      // First stroke, upper left to lower right, without the centre dot.
      FlipMarkDot(px - 4, py - 2 * s);
      FlipMarkDot(px - 2, py - s);
      FlipMarkDot(px + 2, py + s);
      FlipMarkDot(px + 4, py + 2 * s);
      // Second stroke, upper right to lower left, through the centre.
      FlipMarkDot(px + 4, py - 2 * s);
      FlipMarkDot(px + 2, py - s);
      // The centre belongs to this stroke alone; flipped in both strokes it would cancel itself
      // out.
      FlipMarkDot(px, py);
      FlipMarkDot(px - 2, py + s);
      FlipMarkDot(px - 4, py + 2 * s);
    }
    if (State.PickOnMap) {
      WriteReadoutText(kReadoutLatRow, ("L=" + FormatFixed(State.CursorLat, 9, 4)).c_str());
      WriteReadoutText(kReadoutLonRow, ("P=" + FormatFixed(State.CursorLon, 9, 4)).c_str());
    } else {
      WriteReadoutText(kReadoutLatRow, (std::string("L=") + FormatDegMinSec(State.Target.LatDeg).c_str()).c_str());
      WriteReadoutText(kReadoutLonRow, (std::string("P=") + FormatDegMinSec(State.Target.LonDeg).c_str()).c_str());
    }
  }
  // TRANSLATORS: at most 16 cells
  WriteReadoutText(0, Tr("KOHDE:"));
  if (!State.PickOnMap) WriteReadoutText(kReadoutNameRow, State.TargetName.c_str());
}

void EraseMapPath() {
  if (std::fabs(State.Target.LatDeg) <= 90 && !State.Course.Antipode()) EraseGreatCirclePathDots();
  ClearReadoutRows();
  ClearLongPathLine();
}

// Covers offsets 1 to 4 only: the heading stays, and the long-path row is left to
// ClearLongPathLine.
void ClearReadoutRows() {
  for (int row = kReadoutNoteRow; row <= kReadoutLonRow; ++row) WriteReadoutText(row, "                ");
}

void ShowMapWithStation() {
  if (State.MapSegmentCount == 0) {
    ClrScr();
    LoadAndDrawMap();
    State.PromptRow1 = 1;
    State.PromptRow2 = 2;
    State.PromptRow3 = 3;
  }
  GotoXY(1, State.PromptRow1);
  // Where the cross is drawn with flips, a second drawing would erase it.
  if (!State.StationMarkShown) DrawStationMark();
}
