#include "palloke/shell/main_loop.h"

#include <cmath>
#include <string>

#include "common/cp437.h"
#include "common/number_rules.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/geodesy/great_circle_path.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_cursor.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/places/country_search.h"
#include "palloke/places/place_files.h"
#include "palloke/places/target_search.h"
#include "palloke/program_state.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/shell/long_path_turn.h"
#include "palloke/shell/prompt.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_overlay.h"
#include "palloke/sun/sun_reports.h"
#include "platform/pc.h"

namespace {

bool MapLoaded() { return State.MapSegmentCount > 0; }

// A k/e or letter question written as prompt text at (column, row); the
// key is read with the cursor at `keyColumn`.
char AskAt(const char* letters, int column, int row, const std::string& text, int keyColumn) {
  return ReadLetter(letters, [&] {
    GotoXY(column, row);
    WritePromptBuffered(text);
    GotoXY(keyColumn, row);
  });
}

void ExplainTimeFunctions() {
  GotoXY(3, 3);
  ConWriteLn("Valittavissa on kolme aikafunktiota.");
  ConWriteLn("   - laskenta reaaliajassa");
  ConWriteLn(Cp437("   - auringon nousuaika, keskipäivän aika ja auringon laskuaika"));
  ConWriteLn("   - laskenta valituin aikaportain");
  GotoXY(1, State.PromptRow1);
}

void StartSteppedComputation() {
  ClearPromptRow2();
  ClearPromptRow1();
  WritePromptAt(3, State.PromptRow2, "Laskenta valittavin aika-askelin");
  EnterStartDateTime();
  State.SteppedMode = true;
  State.DayCount = State.EnteredDayCount;
  State.DayNumber = IntPart(State.DayCount + 0.0003);
  State.BaseDayNumber = State.DayNumber;
  State.CalcMonth = State.EnteredMonth;
  State.CalcDay = State.EnteredDay;
  ClearPromptRow2();
  WritePromptAt(3, State.PromptRow2, "Ohjelman laskenta-aika tunneissa ? ");
  const double hours = ReadReal();
  State.EndDayCount = hours / 24 + State.EnteredDayCount + 0.00001;
  do {
    ClearPromptRow2();
    WritePromptAt(3, State.PromptRow2, "Laskennan aikaporras minuuttia ? ");
    State.StepDays = ReadReal() / 1440;
    if (State.StepDays == 0) Bell();
  } while (!(State.StepDays > 0));
}

// Steps 3 to 7: real time, the sun events of a date, or stepped.
void ChooseTimeFunction() {
  if (!MapLoaded()) ExplainTimeFunctions();
  WritePromptAt(1, State.PromptRow1, "  Laskenta tosiajassa k/e ?");
  WritePromptAt(3, State.PromptRow2, "Auringon aseman tulostukset");
  WritePromptAt(3, State.PromptRow3, "Kohde valitaan kartalla liikutettavalla osoittimella");
  const bool realTime = AskAt("KE", 29, State.PromptRow1, "  ", 29) == 'K';
  ClearPromptRow1();
  if (realTime) {
    State.RealTimeMode = true;
    State.SunEventsMode = false;
    ReadClockDate();
    ReadClockTime();
    FormatDateTexts();
    WritePromptBuffered(std::string("  Aika ") + State.DayText.c_str() + "." + State.MonthText.c_str() +
                        "." + State.YearText.c_str() + "  UTC " + State.ClockTimeText.c_str());
    ClearPromptRow2();
    WritePromptBuffered("  Laskenta keskeytyy painettaessa F10");
    return;
  }
  State.RealTimeMode = false;
  State.SunEventsMode = AskAt("KE", 31, State.PromptRow2, " k/e ? ", 38) == 'K';
  ClearPromptRow2();
  if (State.SunEventsMode) {
    WritePromptBuffered("  Auringon kolme asemaa tulostetaan");
    EnterEventDate();
  } else {
    StartSteppedComputation();
  }
}

void LoadPlaceFileIfNew(const char* waitText, const char* chosenText) {
  if (!State.DataFileLetter.Equals(State.LoadedFileLetter.c_str())) {
    WritePromptBuffered(waitText);
    GotoXY(79, 24);
    LoadPlaceFile();
    State.LoadedFileLetter.Assign(State.DataFileLetter);
  } else {
    WritePromptBuffered(chosenText);
  }
}

void ChooseDataFile(char letter) {
  State.DataFileLetter.Assign(&letter, 1);
  State.DataFileName.Assign((std::string("QRA") + letter + ".DTA").c_str());
}

// Step 11: the data-source menus. Leaves TargetSource "P", "N" or "L".
void ChooseDataSource() {
  ClearPromptRows231();
  State.TargetSource.Assign("E");
  WritePromptAt(1, State.PromptRow1, "  DXCC-prefixit ja DXCC-maaluettelo                 <C>");
  WritePromptAt(3, State.PromptRow2, "Tiedot USA, Canada, IVY - locatori - Koordinaatit <M>");
  const char source = ReadLetter("CM", [] {
    ClearPromptRow3();
    WritePromptBuffered("  Valinta  C tai M  ? ");
  });
  ClearPromptRows231();
  if (source == 'C') {
    ChooseDataFile('C');
    State.DxccListChosen = 1;
    LoadPlaceFileIfNew("  Odota - DXCC-maaluettelo luetaan.", "  DXCC-maaluettelo valittu");
    const bool byName = ReadLetter("KE", [] {
      ClearPromptRow2();
      WritePromptBuffered("  Haku DXCC-maan nimen perusteella k/e ? ");
    }) == 'K';
    ClearPromptRow2();
    State.TargetSource.Assign(byName ? "P" : "N");
    return;
  }
  State.DxccListChosen = 0;
  WritePromptAt(3, State.PromptRow1, "Kohteet USA, Canada, IVY <X>  Kutsut IVY <U>");
  WritePromptAt(3, State.PromptRow2, "Kohde locatorilla tai koordinaateilla    <L>");
  const char letter = ReadLetter("XUL", [] {
    ClearPromptRow3();
    WritePromptBuffered("  Valinta  X  U tai  L ? ");
  });
  State.TargetSource.Assign(&letter, 1);
  ClearPromptRows231();
  if (letter == 'L') return;
  ChooseDataFile(letter);
  if (letter == 'X') {
    LoadPlaceFileIfNew("  Odota - Kohdenimet USA, Canada ja IVY luetaan.",
                       "  Kohdenimet USA, Canada ja IVY valittu");
    WritePromptAt(3, State.PromptRow2, "Haku kohteen nimella <N>");
  } else {
    LoadPlaceFileIfNew("  Odota - Kutsuryhmat IVY luetaan.", "  Kutsuryhmat IVY valittu");
    ClearPromptRow1();
    WritePromptBuffered("  Haku kutsuryhman perusteella <N>");
    WritePromptAt(3, State.PromptRow2, "x on joku numeroista 0...9 kutsuissa UBxA.. -  UTxU..");
  }
  State.TargetSource.Assign("N");
}

// Steps 9 to 12. False when the search found nothing to show.
bool ChooseTarget() {
  State.PickOnMap = AskAt("KE", 56, State.PromptRow3, " k/e ? ", 63) == 'K';
  if (State.PickOnMap) {
    State.PathPointCount = 0;
    State.TargetName.Assign("Osoitettu");
    State.DxccListChosen = 0;
    return true;
  }
  ChooseDataSource();
  ClearPromptRows231();
  if (State.TargetSource.Equals("P")) {
    SearchCountries();
    return State.PlaceFound != 0 && State.SearchAbandoned != 1;
  }
  if (State.TargetSource.Equals("N")) {
    SearchPlaces();
    return State.SearchAbandoned != 1;
  }
  EnterTargetPosition();
  return true;
}

void ShowMapAndStation() {
  if (!MapLoaded()) {
    ClrScr();
    LoadAndDrawMap();
    State.PromptRow1 = 1;
    State.PromptRow2 = 2;
    State.PromptRow3 = 3;
  }
  GotoXY(1, State.PromptRow1);
  if (!State.StationMarkShown) DrawStationMark();
}

// The cursor's position becomes the target, as picked (not normalised).
void TakeCursorAsTarget() {
  State.TargetLat = State.CursorLat;
  State.TargetLatRad = State.CursorLat / State.DegreesPerRadian;
  State.TargetLon = State.CursorLon;
  State.TargetLonRad = State.CursorLon / State.DegreesPerRadian;
  State.TargetSinLat = std::sin(State.TargetLatRad);
  State.TargetCosLat = std::cos(State.TargetLatRad);
}

void PickTargetOnMap(const char* line1, const char* line3) {
  ClearPromptRows231();
  WritePromptAt(1, State.PromptRow1, line1);
  WritePromptAt(3, State.PromptRow2, "Askeleet (lev/pit): F1 (2.5/5.0 min)  F2 (1/2 ast)  F3 (5/10 ast)");
  WritePromptAt(3, State.PromptRow3, line3);
  RunMapCursor();
  TakeCursorAsTarget();
}

void ShowResults() {
  ComputeBearingAndDistance();
  ClearPromptRow1();
  GotoXY(3, State.PromptRow1);
  WritePrompt(std::string(State.ResultLine.c_str(), State.ResultLine.Length));
  if (!State.SamePlaceFlag) ToggleTargetMark();
  if (!State.AntipodeFlag && !State.SamePlaceFlag) DrawGreatCirclePath();
  ShowLongPath();
}

// The real-time display: the clock each pass, the sun at seconds 0 and 30,
// until a function or cursor key. The screen is rewritten only when the
// second changes; the key poll sleeps between passes.
void RunRealTimeDisplay() {
  int shownSecond = -1;
  for (;;) {
    if (KeyPressed()) {
      State.KeyFirst = ReadKey();
      State.KeySecond = ReadKey();
      if (State.KeyFirst == 0) return;
    }
    State.SunMapDrawing = true;
    ReadClockDate();
    ReadClockTime();
    if (State.ClockSecond == shownSecond) continue;
    shownSecond = State.ClockSecond;
    GotoXY(15, State.PromptRow3);
    WritePrompt(State.ClockTimeText.c_str());
    if (State.ClockSecond == 0 || State.ClockSecond == 30) ShowRealTimeSun();
  }
}

// The stepped display: one step a key code, until the end time.
void RunSteppedDisplay() {
  do {
    State.SunDrawn = 1;
    DayCountToTime();
    ComputeSolarPosition();
    ComputeSunDeclination();
    ComputeSunElevationAzimuth();
    LookUpCountryData();
    ShowPositionLines();
    DrawSunOverlay();
    ReadKey();
    EraseSunOverlay();
    const double previous = State.DayCount;
    State.DayCount = IntPart(State.DayCount) +
                     (IntPart(FracPart(State.DayCount) / State.StepDays + 0.5) + 1) * State.StepDays;
    // A step too small to move the time on would never reach the end.
    if (!(State.DayCount > previous)) break;
  } while (!(State.DayCount > State.EndDayCount));
}

// Step 19 after the real-time display or a skipped search. True when a new
// pointer was picked and its results are to be shown.
bool AfterDisplay() {
  if (State.KeySecond == kScanF10) {
    if (State.TargetMarkShown) ToggleTargetMark();
    EraseSunOverlay();
    if (!State.SamePlaceFlag && State.PathPointCount > 0) EraseMapPath();
    return false;
  }
  if (!State.PickOnMap) {
    // The sun of a display ended by another key goes too: the next target
    // starts a new overlay, and this one could never be removed after that.
    EraseSunOverlay();
    return false;
  }
  Bell();
  State.SunMapDrawing = false;
  PickTargetOnMap("  U U S I  X-OSOITIN liikkuu kartalla kursorin nuoli-painikkeilla",
                  "Kun  U U S I  X-OSOITIN  on halutussa kohteessa, paina F4");
  return true;
}

// Steps 15 to 19 for a target that has been found.
void ShowTarget() {
  for (;;) {
    ShowResults();
    if (!State.RealTimeMode && !State.SteppedMode) {
      LookUpCountryData();
      ShowPositionLines();
      if (State.RotatorEnabled) TurnAntenna();
      if (std::fabs(State.TargetLat) <= 90) ShowSunEvents();
      return;
    }
    if (State.SteppedMode) {
      if (State.RotatorEnabled) TurnAntenna();
      RunSteppedDisplay();
      return;
    }
    if (State.RotatorEnabled) TurnAntenna();
    ReadClockDate();
    ReadClockTime();
    if (!State.PickOnMap) {
      LookUpCountryData();
      ShowPositionLines();
    }
    ClearPromptRow3();
    ShowRealTimeSun();
    RunRealTimeDisplay();
    if (!AfterDisplay()) return;
  }
}

[[noreturn]] void EndProgram() {
  CloseGraph();
  TextMode();
  ClrScr();
  GotoXY(5, 12);
  ConWrite("K A T S E L L A A N    K A R T T A A   T A A S   U U D E S T A A N");
  GotoXY(1, 24);
  ExitProgram(0);
}

// Step 20: another target, or the end.
void AskForAnotherTarget() {
  if (MapLoaded() && State.MapLayout == 1 && State.StartOption.Equals("R")) DrawGridLabels();
  ClearPromptRow3();
  ClearPromptRow2();
  ClearPromptRow1();
  // With steering, one more letter turns the antenna the other way round
  // the great circle; the question is then asked again.
  const auto ask = [] {
    ClearPromptRow1();
    WritePromptBuffered("  Toinen kohdepaikka  k/e ? ");
  };
  const std::string letters = "EK" + OtherPathLetter();
  char answer;
  while ((answer = ReadLetter(letters.c_str(), ask)) != 'E' && answer != 'K') TurnToOtherPath();
  const bool another = answer == 'K';
  ForgetLongPath();
  ClearPromptRows231();
  if (State.TargetMarkShown) ToggleTargetMark();
  if (State.PathPointCount > 0) EraseMapPath();
  if (!another) EndProgram();
  for (int row = 18; row <= 21; ++row) {
    GotoXY(6, row);
    WritePrompt(std::string(16, ' '));
  }
  ClearLongPathLine();
  State.SunMapDrawing = true;
}

void RunOnePass() {
  State.QsoNote.Clear();
  State.SunDrawn = 0;
  State.TargetRecordIndex = -1;
  State.SteppedMode = false;
  State.SunMapDrawing = true;
  ClearPromptRows231();
  ChooseTimeFunction();
  State.ResultLine.Clear();
  State.CountryLine.Clear();
  State.SunEventsLine.Clear();
  State.PickOnMap = false;
  if (!ChooseTarget()) {
    AfterDisplay();
    return;
  }
  ShowMapAndStation();
  if (State.PickOnMap)
    PickTargetOnMap("  Osoitin  X  liikkuu kartalla kursorin nuoli-painikkeilla",
                    "Kun  X  on halutussa kohteessa, paina F4");
  ShowTarget();
}

}  // namespace

void RunMainLoop() {
  ClrScr();
  State.TargetMarkShown = false;
  for (;;) {
    RunOnePass();
    AskForAnotherTarget();
  }
}
