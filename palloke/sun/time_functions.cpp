/*
 * Asks which sun computation to run and leaves the answers in State and SunPass for the steps that
 * carry it out. A yes to real time ends the menu with the clock shown; otherwise a yes to the sun
 * events reads one date, and a no reads a start, a length and a step. The start must be known
 * before the length, because the end is stored as a day count and not as a duration.
 */
#include "palloke/sun/time_functions.h"

#include <string>

#include "common/cp437.h"
#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/clock.h"
#include "palloke/sun/sun_pass.h"
#include "palloke/sun/time_entry.h"
#include "platform/pc.h"

namespace {

void ExplainTimeFunctions() {
  GotoXY(3, 3);
  ConWriteLn(Tr("Valittavissa on kolme aikafunktiota."));
  ConWriteLn(Tr("   - laskenta reaaliajassa"));
  // The escape \x84 is the a-umlaut of code page 437. A hex escape takes in every hex digit that
  // follows it, so the next letter must not be one; i and n are not.
  ConWriteLn(Tr("   - auringon nousuaika, keskip\x84iv\x84n aika ja auringon laskuaika"));
  ConWriteLn(Tr("   - laskenta valituin aikaportain"));
  GotoXY(1, State.PromptRow1);
}

void StartSteppedComputation() {
  ClearPromptRow2();
  ClearPromptRow1();
  WritePromptAt(3, State.PromptRow2, Tr("Laskenta valittavin aika-askelin"));
  EnterStartDateTime();
  State.SteppedMode = true;
  State.DayCount = State.EnteredDayCount;
  State.DayNumber = IntPart(State.DayCount + 0.0003);
  State.BaseDayNumber = State.DayNumber;
  State.CalcMonth = State.EnteredMonth;
  State.CalcDay = State.EnteredDay;
  ClearPromptRow2();
  WritePromptAt(3, State.PromptRow2, Tr("Ohjelman laskenta-aika tunneissa ? "));
  const double hours = ReadReal();
  // The extra 0.00001 day, just under a second, keeps the last step from being lost to rounding:
  // from day 100 for 2 hours in 60-minute steps, the position at 100.08333 is still shown because
  // the end is 100.08334.
  SunPass.EndDayCount = hours / 24 + State.EnteredDayCount + 0.00001;
  // RunSteppedDisplay divides by StepDays and has to move forward, so a zero or negative step is
  // asked for again; only zero rings the bell.
  do {
    ClearPromptRow2();
    WritePromptAt(3, State.PromptRow2, Tr("Laskennan aikaporras minuuttia ? "));
    SunPass.StepDays = ReadReal() / 1440;
    if (SunPass.StepDays == 0) Bell();
  } while (!(SunPass.StepDays > 0));
}

}  // namespace

void ChooseTimeFunction() {
  if (State.MapSegmentCount == 0) ExplainTimeFunctions();
  WritePromptAt(1, State.PromptRow1, Tr("  Laskenta tosiajassa k/e ?"));
  WritePromptAt(3, State.PromptRow2, Tr("Auringon aseman tulostukset"));
  WritePromptAt(3, State.PromptRow3, Tr("Kohde valitaan kartalla liikutettavalla osoittimella"));
  const bool realTime = AskLetterAt("KE", TrContext("  Laskenta tosiajassa k/e ?", "KE"), 29, State.PromptRow1, "  ", 29) == 'K';
  ClearPromptRow1();
  if (realTime) {
    State.RealTimeMode = true;
    ReadClockDate();
    ReadClockTime();
    FormatDateTexts();
    WritePromptBuffered(std::string(Tr("  Aika ")) + State.DayText.c_str() + "." + State.MonthText.c_str() +
                        "." + State.YearText.c_str() + Tr("  UTC ") + State.ClockTimeText.c_str());
    ClearPromptRow2();
    WritePromptBuffered(Tr("  Laskenta keskeytyy painettaessa F10"));
    return;
  }
  State.RealTimeMode = false;
  const bool sunEvents =
      AskLetterAt("KE", TrContext("Auringon aseman tulostukset", "KE"), 31, State.PromptRow2, Tr(" k/e ? "), 38) == 'K';
  ClearPromptRow2();
  if (sunEvents) {
    WritePromptBuffered(Tr("  Auringon kolme asemaa tulostetaan"));
    EnterEventDate();
  } else {
    StartSteppedComputation();
  }
}
