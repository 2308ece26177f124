/*
 * Asks for a date field by field on prompt row 1 and repeats the whole round of questions until
 * the entry is accepted. A wrong year or month does not cut the round short; the verdict is kept
 * and applied after the last answer. The year is taken first, because its leap-year flag decides
 * the length of February and the day of the year. EnterEventDate hands its result on in the Event
 * fields, EnterStartDateTime in EnteredDayCount with the time added as a fraction.
 */
#include "palloke/sun/time_entry.h"

#include <string>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "palloke/sun/calendar.h"
#include "platform/pc.h"

// 24 becomes 2024 and 75 becomes 1975, while 100 stays 100 and fails the range. Within 1901-2099
// every fourth year is a leap year, 2000 included.
bool TypedYearToYear(double typed, double& year) {
  year = typed;
  if (FracPart(typed) != 0 || typed < 0) return false;
  if (typed < 50) year = typed + 2000;
  else if (typed < 100) year = typed + 1900;
  return year >= 1901 && year <= 2099;
}

namespace {
// The year question's answer into CalcYear and LeapYearFlag.
bool TakeTypedYear() {
  const bool accepted = TypedYearToYear(ReadReal(), State.CalcYear);
  State.LeapYearFlag = LeapYearFlagOf(State.CalcYear);
  return accepted;
}

// The month and day just typed: false when the month is not 1..12 or the
// day lies beyond the month's length; else EnteredDayCount is their day of
// the year.
bool TakeTypedMonthAndDay() {
  const int month = State.EnteredMonth;
  // Tested before the month is used as an index into the two month tables.
  if (month < 1 || month > 12) return false;
  const int length = month == 2 ? 28 + State.LeapYearFlag : DaysInMonth[month];
  if (State.EnteredDay > length) return false;
  // The leap day counts from March on: 1 March is day 59 + 1 = 60, or 61 in a leap year.
  State.EnteredDayCount = DaysBeforeMonth[month] + State.EnteredDay + (month > 2 ? State.LeapYearFlag : 0);
  return true;
}

void ReportWrongEntry(const char* message) {
  DosWriteChar(7);
  ClearPromptRow1();
  WritePromptBuffered(message);
  Delay(3000);
}
}  // namespace

void EnterEventDate() {
  for (;;) {
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Vuosiluku (VV tai VVVV) ? "));
    const bool yearAccepted = TakeTypedYear();
    WritePromptAt(35, State.PromptRow1, Tr("  Kuukausi ? "));
    State.EnteredMonth = static_cast<int16_t>(ReadInteger());
    WritePromptAt(50, State.PromptRow1, Tr("  Paiva ? "));
    State.EnteredDay = ReadReal();
    if (yearAccepted && TakeTypedMonthAndDay() && State.EnteredDayCount >= 1) break;
    ReportWrongEntry(Tr("  Annetussa aikatiedossa on virhe !"));
  }
  // The 0.0003 day, about 26 seconds, keeps a count just under a whole number from being cut to
  // the day before: 59.9999 gives 60.
  State.EventDayNumber = IntPart(State.EnteredDayCount + 0.0003);
  State.EventMonth = State.EnteredMonth;
  State.EventDay = State.EnteredDay;
  State.EventYear = State.CalcYear;
}

void EnterStartDateTime() {
  for (;;) {
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Aloitus: "));
    WritePromptAt(12, State.PromptRow1, Tr("Vuosi VVVV tai VV ? "));
    const bool yearAccepted = TakeTypedYear();
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Aloitus: ") + FormatFixed(State.CalcYear, 4, 0));
    WritePromptAt(17, State.PromptRow1, Tr("Kuukausi ? "));
    State.EnteredMonth = static_cast<int16_t>(ReadInteger());
    WritePromptAt(32, State.PromptRow1, Tr("Paiva ? "));
    State.EnteredDay = ReadReal();
    const bool dateFits = TakeTypedMonthAndDay();
    WritePromptAt(44, State.PromptRow1, Tr("Tunti ? "));
    const double hour = ReadReal();
    WritePromptAt(56, State.PromptRow1, Tr("Minuutti ? "));
    const double minute = ReadReal();
    if (dateFits) {
      // 1 February 18:30 gives 0.75 + 32 + 0.0208 = 32.7708. This is done only for a date that
      // fits, since a refused one leaves an older value in EnteredDayCount.
      State.EnteredDayCount = hour / 24 + State.EnteredDayCount + minute / 1440;
      if (yearAccepted && State.EnteredDayCount >= 1 && hour <= 24 && minute <= 59) break;
    }
    ReportWrongEntry(Tr("  Annetuissa aikatiedoissa on virhe !"));
    ClearPromptRow1();
  }
}
