#include "palloke/sun/sun_displays.h"

#include "common/number_rules.h"
#include "palloke/dialog/prompt.h"
#include "palloke/places/country_search.h"
#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/clock.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_overlay.h"
#include "palloke/sun/sun_pass.h"
#include "palloke/sun/sun_reports.h"
#include "platform/pc.h"

void ShowRealTimeClock(int& shownSecond) {
  State.SunMapDrawing = true;
  ReadClockDate();
  ReadClockTime();
  if (State.ClockSecond == shownSecond) return;
  shownSecond = State.ClockSecond;
  GotoXY(15, State.PromptRow3);
  WritePrompt(State.ClockTimeText.c_str());
  if (State.ClockSecond == 0 || State.ClockSecond == 30) ShowRealTimeSun();
}

// The screen is rewritten only when the second changes; the key poll
// sleeps between passes. An ordinary key is dropped at once: waiting for a
// second code after it would stop the clock until the next key.
void RunRealTimeDisplay() {
  int shownSecond = -1;
  for (;;) {
    if (KeyPressed()) {
      State.KeyFirst = ReadKey();
      State.KeySecond = State.KeyFirst == kKeyExtended ? ReadKey() : 0;
      if (State.KeyFirst == kKeyExtended) return;
    }
    ShowRealTimeClock(shownSecond);
  }
}

void ShowSteppedInstant() {
  State.SunDrawn = 1;
  DayCountToTime();
  ComputeSolarPosition();
  ComputeSunDeclination();
  ComputeSunElevationAzimuth();
  LookUpCountryData();
  ShowPositionLines();
  DrawSunOverlay();
}

void RunSteppedDisplay() {
  do {
    ShowSteppedInstant();
    ReadKey();
    EraseSunOverlay();
    const double previous = State.DayCount;
    State.DayCount =
        IntPart(State.DayCount) + (IntPart(FracPart(State.DayCount) / SunPass.StepDays + 0.5) + 1) * SunPass.StepDays;
    // A step too small to move the time on would never reach the end.
    if (!(State.DayCount > previous)) break;
  } while (!(State.DayCount > SunPass.EndDayCount));
}
