#include "palloke/shell/main_loop.h"

#include <cmath>
#include <string>

#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_choice.h"
#include "palloke/map/map_cursor.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/places/country_search.h"
#include "palloke/places/data_source_menus.h"
#include "palloke/program_state.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/shell/end_screen.h"
#include "palloke/shell/follow_screen.h"
#include "palloke/shell/long_path_turn.h"
#include "palloke/sun/clock.h"
#include "palloke/sun/sun_displays.h"
#include "palloke/sun/sun_overlay.h"
#include "palloke/sun/sun_reports.h"
#include "palloke/sun/time_functions.h"
#include "platform/pc.h"

namespace {

// The target: picked on the map (the pick itself comes once the map is
// shown), or from the data-source menus. False when the search found
// nothing to show.
bool ChooseTarget() {
  State.PickOnMap = AskLetterAt("KE", TrContext("Kohde valitaan kartalla liikutettavalla osoittimella", "KE"), 56,
                                State.PromptRow3, Tr(" k/e ? "), 63) == 'K';
  if (State.PickOnMap) {
    ForgetGreatCirclePath();
    State.TargetName.Assign(Tr("Osoitettu"));
    State.DxccListChosen = 0;
    return true;
  }
  return ChooseTargetFromData();
}

}  // namespace

// Bearing and distance on prompt row 1, the target X and the path.
void ShowResults() {
  State.Course = ComputeGreatCircle(State.Station, State.Target);
  // The antenna keeps its last bearing for a target without one.
  if (State.Course.HasBearing()) State.RotatorBearing = State.Course.BearingDeg;
  // The line is cut to the 80 cells of the prompt row.
  ShortString<80> line;
  const std::string text = ResultLineText(State.Course, State.Target);
  line.Assign(text.c_str(), text.size());
  ClearPromptRow1();
  GotoXY(3, State.PromptRow1);
  WritePrompt(std::string(line.c_str(), line.Length));
  if (!State.Course.SamePlace()) ToggleTargetMark();
  if (!State.Course.Antipode() && !State.Course.SamePlace()) DrawGreatCirclePath();
  ShowLongPath();
}

namespace {

// After the real-time display or a search without a target. True when a
// new pointer was picked and its results are to be shown.
bool AfterDisplay() {
  if (State.KeySecond == kScanF10) {
    if (State.TargetMarkShown) ToggleTargetMark();
    EraseSunOverlay();
    if (!State.Course.SamePlace() && GreatCirclePathDots().Count() > 0) EraseMapPath();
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
  PickTargetOnMap(Tr("  U U S I  X-OSOITIN liikkuu kartalla kursorin nuoli-painikkeilla"),
                  Tr("Kun  U U S I  X-OSOITIN  on halutussa kohteessa, paina F4"));
  return true;
}

// A found target: its results, the antenna turned, then the time function
// chosen at the start of the pass; the real-time display may go on with a
// new pointer.
void ShowTarget() {
  for (;;) {
    ShowResults();
    if (!State.RealTimeMode && !State.SteppedMode) {
      LookUpCountryData();
      ShowPositionLines();
      if (State.RotatorEnabled) TurnAntenna();
      if (std::fabs(State.Target.LatDeg) <= 90) ShowSunEvents();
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

// Another target, or the end screen.
void AskForAnotherTarget() {
  RedrawGridLabels();
  ClearPromptRow3();
  ClearPromptRow2();
  ClearPromptRow1();
  // With steering, one more letter turns the antenna the other way round
  // the great circle; the question names it and is asked again after it.
  const std::string otherPath = OtherPathLetter();
  const auto ask = [&otherPath] {
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Toinen kohdepaikka  k/e ? ") + OtherPathHint(otherPath));
  };
  const std::string letters = otherPath.empty() ? "EK" : "EKP";
  const std::string typed = TrContext("  Toinen kohdepaikka  k/e ? ", "EK") + otherPath;
  char answer;
  while ((answer = ReadLetter(letters.c_str(), typed.c_str(), ask)) == 'P') TurnToOtherPath();
  const bool another = answer == 'K';
  ForgetLongPath();
  ClearPromptRows231();
  if (State.TargetMarkShown) ToggleTargetMark();
  if (GreatCirclePathDots().Count() > 0) EraseMapPath();
  AllowMapSwitch(false);
  if (!another) ShowEndScreen();
  ClearReadoutRows();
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
  State.CountryLine.Clear();
  State.SunEventsLine.Clear();
  State.PickOnMap = false;
  AllowMapSwitch(false);  // the searches take a typed A
  if (!ChooseTarget()) {
    AfterDisplay();
    return;
  }
  ShowMapWithStation();
  AllowMapSwitch(true);
  if (State.TargetSource == TargetSourceKind::kFollow) {
    RunFollowScreen();
    return;
  }
  if (State.PickOnMap)
    PickTargetOnMap(Tr("  Osoitin  X  liikkuu kartalla kursorin nuoli-painikkeilla"),
                    Tr("Kun  X  on halutussa kohteessa, paina F4"));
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
