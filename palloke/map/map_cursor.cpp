#include "palloke/map/map_cursor.h"

#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

// The steps keep the cursor on centres of locator subsquares (2.5' of
// latitude by 5' of longitude).
constexpr double kSubsquareLatDeg = 2.5 / 60;
constexpr double kSubsquareLonDeg = 5.0 / 60;

void SetSteps(double latDeg, double lonDeg, const char* keyName) {
  State.CursorStepLat = latDeg;
  State.CursorStepLon = lonDeg;
  if (keyName) WriteMapText(12, 18, keyName);
}

// Moves the cursor to the centre of the subsquare at the start of its whole
// degree (whole part toward zero).
void SnapToSubsquareCentre() {
  State.CursorLat = IntPart(State.CursorLat) + kSubsquareLatDeg / 2;
  State.CursorLon = IntPart(State.CursorLon) + kSubsquareLonDeg / 2;
}

void PlaceCursorPixel() {
  State.CursorX = static_cast<int16_t>(RoundToLong(kMapPixelsPerDegreeLon * State.CursorLon + kMeridianColumn));
  State.CursorY = static_cast<int16_t>(RoundToLong(State.EquatorY - State.MapRowScale * State.CursorLat));
  State.CursorMarkLat = State.CursorLat;
}

void ApplyCursorKey(int code) {
  switch (code) {
    case kScanF1: SetSteps(kSubsquareLatDeg, kSubsquareLonDeg, "F1"); break;
    case kScanF2: SetSteps(1, 2, nullptr); SnapToSubsquareCentre(); WriteMapText(12, 18, "F2"); break;
    case kScanF3: SetSteps(5, 10, nullptr); SnapToSubsquareCentre(); WriteMapText(12, 18, "F3"); break;
    case kScanUp: if (State.CursorLat < 75) State.CursorLat += State.CursorStepLat; break;
    case kScanDown: if (State.CursorLat > -75) State.CursorLat -= State.CursorStepLat; break;
    case kScanRight: if (State.CursorLon < 180) State.CursorLon += State.CursorStepLon; break;
    case kScanLeft: if (State.CursorLon > -180) State.CursorLon -= State.CursorStepLon; break;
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
  if (State.PathPointCount > 0) EraseMapPath();
  if (State.TargetMarkShown) ToggleTargetMark();
  ClearLongPathLine();  // also when the previous pick had no path to erase
  State.CursorLat = 35 + kSubsquareLatDeg / 2;
  State.CursorLon = -(40 + kSubsquareLonDeg / 2);
  State.Target.LatDeg = 0;
  State.Course = GreatCircle{};  // the pick is a new target, not yet compared with the station
  State.CursorX = 256;
  State.CursorY = static_cast<int16_t>(RoundToLong(State.EquatorY - 35.0 * State.MapRowScale));
  State.CursorMarkLat = State.CursorLat;
  ToggleTargetMark();
  // TRANSLATORS: exactly 8 cells: the key name (F3) in the last two cells: F1, F2 and F3 are written there later
  WriteMapText(6, 18, Tr("Askel F3"));
  WriteMapText(6, 19, Tr("Locator"));
  SetSteps(5, 10, nullptr);
  WriteMapText(18, 20, Tr("ast"));
  WriteMapText(18, 21, Tr("ast"));
  do {
    // ReadKey waits for the key without spinning.
    ReadKeyEvent();
    ApplyCursorKey(State.KeySecond);
    const ShortString<6> locator = LocatorOf(State.CursorLat, State.CursorLon);
    ToggleTargetMark();
    PlaceCursorPixel();
    ToggleTargetMark();
    WriteMapText(15, 19, locator.c_str());
  } while (State.KeySecond != kScanF4);
  ToggleTargetMark();
  ClearPromptRow2();
  ClearPromptRow3();
  ClearPromptRow1();
  WriteMapText(6, 18, "         ");
  WriteMapText(6, 18, State.TargetName.c_str());
  WriteMapText(6, 20, "            ");
  WriteMapText(6, 21, "            ");
  WriteMapText(6, 19, "                ");
  ClearPromptRow2();
  WritePromptBuffered(Tr("  ---> Uusi osoitin X painamalla F3, F2 tai F1. Keskeytys F10 <---"));
}

void PickTargetOnMap(const char* line1, const char* line3) {
  ClearPromptRows231();
  WritePromptAt(1, State.PromptRow1, line1);
  WritePromptAt(3, State.PromptRow2, Tr("Askeleet (lev/pit): F1 (2.5/5.0 min)  F2 (1/2 ast)  F3 (5/10 ast)"));
  WritePromptAt(3, State.PromptRow3, line3);
  RunMapCursor();
  State.Target = PositionAt(State.CursorLat, State.CursorLon);
}
