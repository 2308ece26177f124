/*
 * Composes the sun texts of the third prompt row and puts the sun on the map beside them. The
 * printout of sunrise, noon and sunset grows in State.SunEventsLine, event by event, and either
 * pauses at each one or is written whole at the end. The real-time and stepped lines are put
 * together from State directly. The time and date texts hold whatever was last formatted, so each
 * line depends on the calendar and position steps run before it.
 */
#include "palloke/sun/sun_reports.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_event_times.h"
#include "palloke/sun/sun_overlay.h"
#include "palloke/sun/sun_pass.h"
#include "platform/pc.h"

namespace {

std::string DateOfCalendar() {
  return std::string(State.DayText.c_str()) + "." + State.MonthText.c_str() + ".";
}

void WriteSunEventsLine() {
  GotoXY(3, State.PromptRow3);
  WritePrompt(std::string(State.SunEventsLine.c_str(), State.SunEventsLine.Length));
}

// Shows the line grown so far with the sun on the map, and pauses; or,
// for the line at once, only grows it.
void ShowEventAndPause(bool pause) {
  if (!pause) return;
  WriteSunEventsLine();
  DrawSunOverlay();
  WaitForAnyKey();
  EraseSunOverlay();
}

// The event is computed first because that also renews the time and date texts appended below. The
// line keeps the earlier events, so the pause at noon still shows the sunrise.
void ShowEvent(double dayCount, bool mayStepBack, const char* label, const char* tail, bool pause) {
  ComputeSunAtEvent(dayCount, mayStepBack);
  State.SunEventsLine.Append(label);
  State.SunEventsLine.Append(State.TimeText.c_str());
  State.SunEventsLine.Append(" ");
  State.SunEventsLine.Append(DateOfCalendar().c_str());
  State.SunEventsLine.Append(tail);
  ShowEventAndPause(pause);
}

std::string ElevationAndAzimuth(const char* elevationLabel, const char* azimuthLabel) {
  return std::string(elevationLabel) + FormatFixed(State.SunElevationDeg, 5, 1) + azimuthLabel +
         FormatFixed(State.SunAzimuthDeg, 4, 0);
}

}  // namespace

namespace {
void ComposeSunEvents(bool pause) {
  // Nothing counts as drawn yet: EraseSunOverlay flips dots back only while SunDrawn is above 0,
  // and flipping marks that are not on the screen would draw them.
  State.SunDrawn = 0;
  // No position, or a noon that cannot be found: no sun line.
  if (!FindSolarNoon()) return;
  const double c = HorizonHourAngleCosine();
  if (!(std::fabs(c) < 1)) {
    // No event is computed on this path, so the date texts have to be formatted here.
    FormatDateTexts();
    State.SunEventsLine.Assign(SunAboveHorizonAtNoon() ? Tr("Aurinko ei laske horisontin alapuolelle  ")
                                                       : Tr("Aurinko ei nouse horisontin ylapuolelle  "));
    State.SunEventsLine.Append(DateOfCalendar().c_str());
    ShowEventAndPause(pause);
    return;
  }
  SetHalfDayLength(c);
  State.SunEventsLine.Clear();
  ShowEvent(SunPass.NoonDayCount - SunPass.HalfDayLength, true, Tr("AURINKO Nousu UTC "), " ", pause);
  ReturnFromPreviousDay();
  ShowEvent(SunPass.NoonDayCount, true, Tr("Keskip. UTC "), " ", pause);
  ReturnFromPreviousDay();
  // TRANSLATORS: at most 12 cells (the line is written on, from the rise on)
  ShowEvent(SunPass.NoonDayCount + SunPass.HalfDayLength, false, Tr("Lasku UTC "), "", pause);
}
}  // namespace

void ShowSunEvents() { ComposeSunEvents(true); }

void ShowSunEventsAtOnce() {
  // ComposeSunEvents leaves the line untouched when no noon is found; cleared first, it then comes
  // out empty instead of repeating older text.
  State.SunEventsLine.Clear();
  ComposeSunEvents(false);
  WriteSunEventsLine();
}

void ShowRealTimeSun() {
  if (State.SunDrawn == 1 && State.SunMapDrawing) EraseSunOverlay();
  FormatDateTexts();
  // Column 3 plus the label's 12 cells is column 15, where ShowRealTimeClock rewrites the time
  // between these updates.
  GotoXY(3, State.PromptRow3);
  // TRANSLATORS: exactly 12 cells: the real-time clock is written from the next cell on
  WritePrompt(std::string(Tr("Aurinko UTC ")) + State.ClockTimeText.c_str() + "  " + DateOfCalendar() +
              State.YearText.c_str());
  ComputeSolarPosition();
  ComputeSunDeclination();
  // Needs both computations above, since the overlay is placed from the declination and sub-solar
  // longitude they leave.
  if (State.SunMapDrawing) DrawSunOverlay();
  ComputeSunElevationAzimuth();
  WritePrompt(ElevationAndAzimuth(Tr("  Korkeus kohteessa "), Tr(" ja suunta ")));
}

void ShowPositionLines() {
  ClearPromptRow3();
  if (!State.SteppedMode) ClearPromptRow2();
  if (!State.PickOnMap && State.ChosenRecordIndex != 0) {
    GotoXY(66, State.PromptRow1);
    WritePrompt(Tr(" Positio ") + FormatInteger(State.TargetRecordIndex + 1, 4));
  }
  GotoXY(3, State.PromptRow2);
  WritePrompt(State.CountryLine.c_str());
  GotoXY(66, State.PromptRow2);
  WritePrompt(State.QsoNote.c_str());
  GotoXY(3, State.PromptRow3);
  if (State.SteppedMode) {
    WritePrompt(std::string(Tr("Aurinko UTC ")) + State.TimeText.c_str() + " " + DateOfCalendar() +
                State.YearText.c_str() + ElevationAndAzimuth(Tr("    Korkeus kohteessa "), Tr(" suunta ")));
  } else {
    WritePrompt(std::string(State.SunEventsLine.c_str(), State.SunEventsLine.Length));
  }
  // Each text is shown once: a later call writes nothing for one that has not been filled again.
  State.CountryLine.Clear();
  State.SunEventsLine.Clear();
  State.QsoNote.Clear();
}
