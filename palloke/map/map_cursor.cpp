#include "palloke/map/map_cursor.h"

#include <optional>

#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_markers.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

// The step of the arrow keys, chosen with F1, F2 and F3.
CursorStepKey StepKey = CursorStepKey::kF3;

GeoDegrees CursorPosition() { return {State.CursorLat, State.CursorLon}; }

void MoveCursorTo(const GeoDegrees& position) {
  State.CursorLat = position.Lat;
  State.CursorLon = position.Lon;
}

void PlaceCursorPixel() {
  const MapProjection& projection = MapProjectionInUse();
  const MapPixel pixel = projection.PixelOfDegrees(CursorPosition());
  State.CursorX = pixel.X;
  State.CursorY = pixel.Y;
  State.CursorMarkOnMap =
      projection.Shows(GeoPoint{State.CursorLat / State.DegreesPerRadian, State.CursorLon / State.DegreesPerRadian});
}

// The step key's name stands after "Askel " in the readout.
void ChooseStep(CursorStepKey key, const char* keyName) {
  StepKey = key;
  MoveCursorTo(MapProjectionInUse().CursorAfterStepKey(CursorPosition(), key));
  WriteReadoutText(kReadoutNoteRow, keyName, 6);
}

void MoveCursor(CursorArrow arrow) { MoveCursorTo(MapProjectionInUse().CursorMoved(CursorPosition(), arrow, StepKey)); }

// A click moves the X to the point clicked (where the map shows one); a
// double-click picks it as F4 does.
void MoveCursorToClick(bool pick) {
  int x = 0, y = 0;
  if (!TakeMouseClick(x, y)) return;
  const std::optional<GeoPoint> position =
      MapProjectionInUse().PositionAt(MapPixel{static_cast<int16_t>(x), static_cast<int16_t>(y)});
  if (!position) return;
  MoveCursorTo({position->LatRad * State.DegreesPerRadian, position->LonRad * State.DegreesPerRadian});
  if (pick) State.KeySecond = kScanF4;
}

void ApplyCursorKey(int code) {
  switch (code) {
    case kScanMouseClick: MoveCursorToClick(false); break;
    case kScanMouseDoubleClick: MoveCursorToClick(true); break;
    case kScanF1: ChooseStep(CursorStepKey::kF1, "F1"); break;
    case kScanF2: ChooseStep(CursorStepKey::kF2, "F2"); break;
    case kScanF3: ChooseStep(CursorStepKey::kF3, "F3"); break;
    case kScanUp: MoveCursor(CursorArrow::kUp); break;
    case kScanDown: MoveCursor(CursorArrow::kDown); break;
    case kScanRight: MoveCursor(CursorArrow::kRight); break;
    case kScanLeft: MoveCursor(CursorArrow::kLeft); break;
    default: break;
  }
}

}  // namespace

void ReadKeyEvent() {
  State.KeyFirst = static_cast<uint8_t>(ReadKey());
  State.KeySecond = static_cast<uint8_t>(ReadKey());
  if (State.KeyFirst != kKeyExtended) {
    State.KeySecond = State.KeyFirst;
    State.KeyFirst = 0;
  }
}

void RunMapCursor() {
  // The previous pick's path and X go first (the X stands at the cursor).
  if (GreatCirclePathDots().Count() > 0) EraseMapPath();
  if (State.TargetMarkShown) ToggleTargetMark();
  ClearLongPathLine();  // also when the previous pick had no path to erase
  MoveCursorTo(MapProjectionInUse().CursorStart({State.Station.LatDeg, State.Station.LonDeg}));
  State.Target.LatDeg = 0;
  State.Course = GreatCircle{};  // the pick is a new target, not yet compared with the station
  PlaceCursorPixel();
  State.CursorActive = true;
  AcceptMouseClicks(true);
  ToggleTargetMark();
  // TRANSLATORS: exactly 8 cells: the key name (F3) in the last two cells: F1, F2 and F3 are written there later
  WriteReadoutText(kReadoutNoteRow, Tr("Askel F3"));
  WriteReadoutText(kReadoutNameRow, Tr("Locator"));
  StepKey = CursorStepKey::kF3;
  WriteReadoutText(kReadoutLatRow, Tr("ast"), 12);
  WriteReadoutText(kReadoutLonRow, Tr("ast"), 12);
  const bool endKey = SetEndKey(false);  // F4 picks here
  do {
    // ReadKey waits for the key without spinning.
    ReadKeyEvent();
    ApplyCursorKey(State.KeySecond);
    const ShortString<6> locator = LocatorOf(State.CursorLat, State.CursorLon);
    ToggleTargetMark();
    PlaceCursorPixel();
    ToggleTargetMark();
    WriteReadoutText(kReadoutNameRow, locator.c_str(), 9);
  } while (State.KeySecond != kScanF4);
  SetEndKey(endKey);
  State.CursorActive = false;
  AcceptMouseClicks(false);
  ToggleTargetMark();
  ClearPromptRow2();
  ClearPromptRow3();
  ClearPromptRow1();
  WriteReadoutText(kReadoutNoteRow, "         ");
  WriteReadoutText(kReadoutNoteRow, State.TargetName.c_str());
  WriteReadoutText(kReadoutLatRow, "            ");
  WriteReadoutText(kReadoutLonRow, "            ");
  WriteReadoutText(kReadoutNameRow, "                ");
  ClearPromptRow2();
  WritePromptBuffered(Tr("  ---> Uusi osoitin X painamalla F3, F2 tai F1. Keskeytys F10 <---"));
}

void WriteCursorStepsLine() {
  if (State.MapView == MapViewKind::kAzimuthal)
    // TRANSLATORS: at most 77 cells
    WritePromptAt(3, State.PromptRow2, Tr("Askeleet: F1 50 km  F2 250 km  F3 1000 km   A: maailmankartta"));
  else WritePromptAt(3, State.PromptRow2, Tr("Askeleet (lev/pit): F1 (2.5/5.0 min)  F2 (1/2 ast)  F3 (5/10 ast)"));
}

void PlaceCursorForMap() {
  // A running cursor takes the new map's F3 step (the world map's keeps it
  // on subsquare centres).
  if (State.CursorActive) ChooseStep(CursorStepKey::kF3, "F3");
  PlaceCursorPixel();
}

void PickTargetOnMap(const char* line1, const char* line3) {
  ClearPromptRows231();
  WritePromptAt(1, State.PromptRow1, line1);
  WriteCursorStepsLine();
  WritePromptAt(3, State.PromptRow3, line3);
  RunMapCursor();
  State.Target = PositionAt(State.CursorLat, State.CursorLon);
}
