#include "palloke/map/map_markers.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <string>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/geodesy/angles.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_drawing.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

constexpr int kStationCrossColour = kLightRed;  // tall map: the cross is painted, not flipped

// A station cross dot is a fixed colour on the tall map, a flip elsewhere.
void PaintCrossPixel(int x, int y) {
  if (State.MapLayout == MapLayoutKind::kTall) PutPixel(x, y, kStationCrossColour);
  else FlipToPaper(x, y);
}

// A dot of the target X: two pixels side by side.
void FlipMarkDot(int x, int y) {
  if (State.MapLayout == MapLayoutKind::kCga) {
    FlipToPaper(x, y);
    FlipToPaper(x + 1, y);
  } else {
    FlipToInk(x, y);
    FlipToInk(x + 1, y);
  }
}

void WriteStationLine() {
  const int row = State.MapLayout == MapLayoutKind::kShort ? 17 : 23;
  if (State.StationSource < kStationFromCoordinates) {
    const int column = static_cast<int>(RoundToLong(38 - State.StationName.Length / 2.0));
    GotoXY(column, row);
    WritePrompt(std::string(" * ") + State.StationName.c_str() + " * ");
  } else {
    GotoXY(28, row);
    WritePrompt("L=" + FormatFixed(State.StationLat, 8, 4) + " P=" + FormatFixed(State.StationLon, 9, 4));
  }
}

// Whether the X lies beyond the map's latitude limit. A cursor X is judged
// by the latitude it was drawn for, so that its removal is judged alike.
bool TargetMarkOffMap() {
  const double latRad = State.PickOnMap ? State.CursorMarkLat / State.DegreesPerRadian : State.TargetLatRad;
  return std::fabs(latRad) > State.MapLatLimit;
}

}  // namespace

void WriteMapText(int column, int row, const char* text) {
  GotoXY(column, row);
  WritePrompt(text);
}

void DrawStationMark() {
  if (std::fabs(State.StationLatRad) > State.MapLatLimit) {
    WriteMapText(6, 18, Tr("Ulkona kartalta"));
  } else {
    State.StationMarkShown = true;
    const MarkScope mark(MarkKind::kStation, true);
    int16_t px, py;
    MapPixelOf(State.StationLatRad, State.StationLonRad, px, py);
    const int s = State.MapRowScale;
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
  if (std::fabs(State.TargetLat) <= 90) {
    if (TargetMarkOffMap()) {
      WriteMapText(6, 18, Tr("Ulkona kartalta"));
    } else {
      int16_t px = State.CursorX, py = State.CursorY;
      if (!State.PickOnMap) MapPixelOf(State.TargetLatRad, State.TargetLonRad, px, py);
      State.TargetMarkShown = !State.TargetMarkShown;
      const MarkScope mark(State.PickOnMap ? MarkKind::kCursor : MarkKind::kTarget, State.TargetMarkShown);
      const int s = State.MapRowScale;
      // First stroke, upper left to lower right, without the centre dot.
      FlipMarkDot(px - 4, py - 2 * s);
      FlipMarkDot(px - 2, py - s);
      FlipMarkDot(px + 2, py + s);
      FlipMarkDot(px + 4, py + 2 * s);
      // Second stroke, upper right to lower left, through the centre.
      FlipMarkDot(px + 4, py - 2 * s);
      FlipMarkDot(px + 2, py - s);
      FlipMarkDot(px, py);
      FlipMarkDot(px - 2, py + s);
      FlipMarkDot(px - 4, py + 2 * s);
    }
    if (State.PickOnMap) {
      WriteMapText(6, 20, ("L=" + FormatFixed(State.CursorLat, 9, 4)).c_str());
      WriteMapText(6, 21, ("P=" + FormatFixed(State.CursorLon, 9, 4)).c_str());
    } else {
      WriteMapText(6, 20, (std::string("L=") + FormatDegMinSec(State.TargetLat).c_str()).c_str());
      WriteMapText(6, 21, (std::string("P=") + FormatDegMinSec(State.TargetLon).c_str()).c_str());
    }
  }
  // TRANSLATORS: at most 16 cells
  WriteMapText(6, 17, Tr("KOHDE:"));
  if (!State.PickOnMap) WriteMapText(6, 19, State.TargetName.c_str());
}

void EraseMapPath() {
  assert(State.PathPointCount >= 0 && State.PathPointCount <= kPathPointLimit);
  if (std::fabs(State.TargetLat) <= 90 && !State.AntipodeFlag) {
    const MarkScope mark(MarkKind::kPath, false);
    for (int i = 0; i < State.PathPointCount; ++i) {
      const int x = State.PathX[i], y = State.PathY[i];
      FlipToPaper(x, y);
      if (State.MapLayout != MapLayoutKind::kCga) {
        FlipToPaper(x + 1, y);
        FlipToPaper(x, y + 1);
        FlipToPaper(x + 1, y + 1);
      }
    }
    State.PathPointCount = 0;
  }
  for (int row = 18; row <= 21; ++row) WriteMapText(6, row, "                ");
  ClearLongPathLine();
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
  if (!State.StationMarkShown) DrawStationMark();
}
