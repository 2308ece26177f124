#include "palloke/sun/sun_reports.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "palloke/program_state.h"
#include "palloke/shell/prompt.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_overlay.h"
#include "platform/pc.h"

namespace {

// The noon search converges in two or three passes; a position for which it
// does not (a damaged longitude) gets no sun line instead of a hang.
constexpr int kNoonSearchPassLimit = 50;

std::string DateOfCalendar() {
  return std::string(State.DayText.c_str()) + "." + State.MonthText.c_str() + ".";
}

void ResetCalendarToEventDate() {
  State.CalcYear = State.EventYear;
  State.CalcMonth = State.EventMonth;
  State.CalcDay = State.EventDay;
  State.DayNumber = State.EventDayNumber;
  State.BaseDayNumber = State.EventDayNumber;
}

void ComputeSunAtDayCount() {
  DayCountToTime();
  ComputeSolarPosition();
  ComputeSunDeclination();
  ComputeSunElevationAzimuth();
}

// Shows the line grown so far with the sun on the map, and pauses.
void ShowEventAndPause() {
  GotoXY(3, State.PromptRow3);
  WritePrompt(std::string(State.SunEventsLine.c_str(), State.SunEventsLine.Length));
  DrawSunOverlay();
  WaitForAnyKey();
  EraseSunOverlay();
}

void AppendEvent(const char* label, const char* tail) {
  State.SunEventsLine.Append(label);
  State.SunEventsLine.Append(State.TimeText.c_str());
  State.SunEventsLine.Append(" ");
  State.SunEventsLine.Append(DateOfCalendar().c_str());
  State.SunEventsLine.Append(tail);
}

void RestoreEventDateAfterStepBack() {
  if (State.PreviousDayFlag != 1) return;
  State.PreviousDayFlag = 0;
  ResetCalendarToEventDate();
}

std::string ElevationAndAzimuth(const char* elevationLabel, const char* azimuthLabel) {
  return std::string(elevationLabel) + FormatFixed(State.SunElevationDeg, 5, 1) + azimuthLabel +
         FormatFixed(State.SunAzimuthDeg, 4, 0);
}

}  // namespace

void ShowSunEvents() {
  ResetCalendarToEventDate();
  State.SunDrawn = 0;
  State.PreviousDayFlag = 0;
  if (std::fabs(State.TargetLat) > 90) return;

  // Solar noon: 12 h UT shifted by the longitude, then corrected until the
  // sun stands on the target's meridian.
  State.DayCount = State.DayNumber + (1 - State.TargetLonRad / M_PI) / 2;
  bool found = false;
  for (int pass = 0; pass < kNoonSearchPassLimit && !found; ++pass) {
    DayCountToTime();
    ComputeSolarPosition();
    found = std::fabs(State.SunLonDiffRad) < 0.005;
    State.DayCount = State.DayCount + State.SunLonDiffRad / State.TwoPi;
  }
  if (!found) return;
  State.NoonDayCount = State.SunPositionDayCount;
  ComputeSunDeclination();

  const double c = (-State.SunSinDec * State.TargetSinLat) / (State.SunCosDec * State.TargetCosLat);
  if (!(std::fabs(c) < 1)) {
    const double noonElevationSine =
        State.TargetSinLat * State.SunSinDec +
        State.TargetCosLat * State.SunCosDec * std::cos(State.SubsolarLonRad - State.TargetLonRad);
    FormatDateTexts();
    State.SunEventsLine.Assign(noonElevationSine > 0 ? "Aurinko ei laske horisontin alapuolelle  "
                                                     : "Aurinko ei nouse horisontin ylapuolelle  ");
    State.SunEventsLine.Append(DateOfCalendar().c_str());
    ShowEventAndPause();
    return;
  }
  State.HalfDayLength = (State.HalfPi - std::atan(c / std::sqrt(1 - c * c))) / State.TwoPi;
  State.PreviousDayFlag = 0;

  State.DayCount = State.NoonDayCount - State.HalfDayLength;
  if (State.DayCount < State.DayNumber) StepBackOneDay();
  ComputeSunAtDayCount();
  State.SunEventsLine.Clear();
  AppendEvent("AURINKO Nousu UTC ", " ");
  ShowEventAndPause();
  RestoreEventDateAfterStepBack();

  State.DayCount = State.NoonDayCount;
  if (State.DayCount < State.DayNumber) StepBackOneDay();
  ComputeSunAtDayCount();
  AppendEvent("Keskip. UTC ", " ");
  ShowEventAndPause();
  RestoreEventDateAfterStepBack();

  State.DayCount = State.NoonDayCount + State.HalfDayLength;
  ComputeSunAtDayCount();
  AppendEvent("Lasku UTC ", "");
  ShowEventAndPause();
}

void ShowRealTimeSun() {
  if (State.SunDrawn == 1 && State.SunMapDrawing) EraseSunOverlay();
  FormatDateTexts();
  GotoXY(3, State.PromptRow3);
  WritePrompt(std::string("Aurinko UTC ") + State.ClockTimeText.c_str() + "  " + DateOfCalendar() +
              State.YearText.c_str());
  ComputeSolarPosition();
  ComputeSunDeclination();
  if (State.SunMapDrawing) DrawSunOverlay();
  ComputeSunElevationAzimuth();
  WritePrompt(ElevationAndAzimuth("  Korkeus kohteessa ", " ja suunta "));
}

void ShowPositionLines() {
  ClearPromptRow3();
  if (!State.SteppedMode) ClearPromptRow2();
  if (!State.PickOnMap && State.ChosenRecordIndex != 0) {
    GotoXY(66, State.PromptRow1);
    WritePrompt(" Positio " + FormatInteger(State.TargetRecordIndex + 1, 4));
  }
  GotoXY(3, State.PromptRow2);
  WritePrompt(State.CountryLine.c_str());
  GotoXY(66, State.PromptRow2);
  WritePrompt(State.QsoNote.c_str());
  GotoXY(3, State.PromptRow3);
  if (State.SteppedMode) {
    WritePrompt(std::string("Aurinko UTC ") + State.TimeText.c_str() + " " + DateOfCalendar() +
                State.YearText.c_str() + ElevationAndAzimuth("    Korkeus kohteessa ", " suunta "));
  } else {
    WritePrompt(std::string(State.SunEventsLine.c_str(), State.SunEventsLine.Length));
  }
  State.ResultLine.Clear();
  State.CountryLine.Clear();
  State.SunEventsLine.Clear();
  State.QsoNote.Clear();
}
