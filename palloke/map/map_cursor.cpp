#include "palloke/map/map_cursor.h"

#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/map/azimuthal_map.h"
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

// On the azimuthal map the steps are kilometres on the screen, up being
// north at the station, measured on the program's own 40 000 km circle.
constexpr double kAzimuthalStepsKm[3] = {50, 250, 1000};

bool OnAzimuthalMap() { return State.MapView == MapViewKind::kAzimuthal; }

void PlaceCursorPixel() {
  if (OnAzimuthalMap()) {
    AzimuthalMapProjection().PixelOfPlane({State.CursorEastKm, State.CursorNorthKm}, State.CursorX, State.CursorY);
    State.CursorMarkLat = State.CursorLat;
    return;
  }
  State.CursorX = static_cast<int16_t>(RoundToLong(kMapPixelsPerDegreeLon * State.CursorLon + kMeridianColumn));
  State.CursorY = static_cast<int16_t>(RoundToLong(State.EquatorY - State.MapRowScale * State.CursorLat));
  State.CursorMarkLat = State.CursorLat;
}

// One step on the azimuthal map's plane; a step beyond the rim (the
// antipode) is not taken.
void StepOnAzimuthalMap(double eastSteps, double northSteps) {
  const PlanePointKm point{State.CursorEastKm + eastSteps * State.CursorStepKm,
                           State.CursorNorthKm + northSteps * State.CursorStepKm};
  if (PlaneDistanceKm(point) > kAntipodeDistanceKm + 1e-6) return;
  State.CursorEastKm = point.EastKm;
  State.CursorNorthKm = point.NorthKm;
  double latRad, lonRad;
  AzimuthalMapProjection().PositionOf(point, latRad, lonRad);
  State.CursorLat = latRad * State.DegreesPerRadian;
  State.CursorLon = lonRad * State.DegreesPerRadian;
}

void SetAzimuthalStep(int index, const char* keyName) {
  State.CursorStepKm = kAzimuthalStepsKm[index];
  WriteMapText(12, 18, keyName);
}

void ApplyAzimuthalCursorKey(int code) {
  switch (code) {
    case kScanF1: SetAzimuthalStep(0, "F1"); break;
    case kScanF2: SetAzimuthalStep(1, "F2"); break;
    case kScanF3: SetAzimuthalStep(2, "F3"); break;
    case kScanUp: StepOnAzimuthalMap(0, 1); break;
    case kScanDown: StepOnAzimuthalMap(0, -1); break;
    case kScanRight: StepOnAzimuthalMap(1, 0); break;
    case kScanLeft: StepOnAzimuthalMap(-1, 0); break;
    default: break;
  }
}

void ApplyCursorKey(int code) {
  if (OnAzimuthalMap()) {
    ApplyAzimuthalCursorKey(code);
    return;
  }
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
  State.TargetLat = 0;
  State.SamePlaceFlag = false;  // the pick is a new target, not yet compared with the station
  if (OnAzimuthalMap()) {
    // The azimuthal map's cursor starts at the station, its centre.
    State.CursorLat = State.StationLat;
    State.CursorLon = State.StationLon;
    State.CursorEastKm = State.CursorNorthKm = 0;
    PlaceCursorPixel();
  } else {
    State.CursorLat = 35 + kSubsquareLatDeg / 2;
    State.CursorLon = -(40 + kSubsquareLonDeg / 2);
    State.CursorX = 256;
    State.CursorY = static_cast<int16_t>(RoundToLong(State.EquatorY - 35.0 * State.MapRowScale));
    State.CursorMarkLat = State.CursorLat;
  }
  State.CursorStepKm = kAzimuthalStepsKm[2];
  State.CursorActive = true;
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
    State.LocatorLat = State.CursorLat;
    State.LocatorLon = State.CursorLon;
    PositionToLocator();
    ToggleTargetMark();
    PlaceCursorPixel();
    ToggleTargetMark();
    WriteMapText(15, 19, State.LocatorText.c_str());
  } while (State.KeySecond != kScanF4);
  State.CursorActive = false;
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

void WriteCursorStepsLine() {
  if (OnAzimuthalMap())
    // TRANSLATORS: at most 77 cells
    WritePromptAt(3, State.PromptRow2, Tr("Askeleet: F1 50 km  F2 250 km  F3 1000 km   A: maailmankartta"));
  else
    WritePromptAt(3, State.PromptRow2, Tr("Askeleet (lev/pit): F1 (2.5/5.0 min)  F2 (1/2 ast)  F3 (5/10 ast)"));
}

void PlaceCursorForMap() {
  if (!OnAzimuthalMap() && State.CursorActive) {
    // The world map's steps keep the cursor on subsquare centres.
    SetSteps(5, 10, "F3");
    SnapToSubsquareCentre();
  }
  if (OnAzimuthalMap()) {
    if (State.CursorActive) SetAzimuthalStep(2, "F3");
    const PlanePointKm point = AzimuthalMapProjection().PlaneOf(State.CursorLat / State.DegreesPerRadian,
                                                                State.CursorLon / State.DegreesPerRadian);
    State.CursorEastKm = point.EastKm;
    State.CursorNorthKm = point.NorthKm;
  }
  PlaceCursorPixel();
}

void PickTargetOnMap(const char* line1, const char* line3) {
  ClearPromptRows231();
  WritePromptAt(1, State.PromptRow1, line1);
  WriteCursorStepsLine();
  WritePromptAt(3, State.PromptRow3, line3);
  RunMapCursor();
  SetTargetPosition(State.CursorLat, State.CursorLon);
}
