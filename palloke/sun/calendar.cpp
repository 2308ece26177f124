/*
 * Keeps the calendar date in State in step with DayCount, a day number whose fraction is the UT
 * time of day. DayCountToTime measures DayCount from DayNumber, so DayNumber, the calendar fields
 * and LeapYearFlag must describe the same day beforehand. For an event before the reference day,
 * StepBackOneDay comes first and sets PreviousDayFlag, which changes how the split treats full
 * days. The text functions format whatever the fields then hold.
 */
#include "palloke/sun/calendar.h"

#include <cassert>
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "palloke/program_state.h"

// Entry 0 is filler in both tables, so the month number is the index: March gives 31 + 28 = 59
// days before it.
const int16_t DaysBeforeMonth[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
const int16_t DaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int16_t LeapYearFlagOf(double year) { return FracPart(year / 4) < 0.1 ? 1 : 0; }

int MonthLength(int month, double year) {
  assert(month >= 1 && month <= 12);  // the clock's month, kept in 1..12 by the day steps
  if (month == 2) return 28 + LeapYearFlagOf(year);
  return DaysInMonth[month];
}

// February is judged by State.LeapYearFlag, not by the year, so the flag must already suit
// CalcYear. With flag 1, day 29 stays and day 30 becomes 30 - 28 - 1 = 1 March.
void AdvanceCalendarOneDay() {
  State.CalcDay += 1;
  if (State.CalcMonth < 12 && State.CalcMonth != 2 && State.CalcMonth >= 1 &&
      State.CalcDay > DaysInMonth[State.CalcMonth]) {
    State.CalcDay -= DaysInMonth[State.CalcMonth];
    State.CalcMonth += 1;
  }
  if (State.CalcMonth == 2 && State.CalcDay - State.LeapYearFlag > 28) {
    State.CalcDay = State.CalcDay - 28 - State.LeapYearFlag;
    State.CalcMonth = 3;
  }
  if (State.CalcMonth == 12 && State.CalcDay > 31) {
    State.CalcYear += 1;
    State.CalcMonth = 1;
    State.CalcDay = 1;
    State.LeapYearFlag = LeapYearFlagOf(State.CalcYear);
  }
}

namespace {
// Days of the four-year cycle of this calendar.
constexpr double kCycleDays = 1461;

// Advances the calendar by `days` whole days. Whole four-year cycles are
// skipped at once (they bring back the same day and month) so that a huge
// step cannot hang; the single steps before them make the date a regular
// one first.
void AdvanceCalendar(double days) {
  double left = days;
  for (int i = 0; i < kCycleDays && left >= 1; ++i, left -= 1) AdvanceCalendarOneDay();
  if (left >= kCycleDays) {
    const double rest = std::fmod(left, kCycleDays);  // exact, so the loop below is short
    // For 3000 days, 1461 single steps leave 1539; one cycle adds 4 years and 78 steps remain.
    // LeapYearFlag stays right, as the year moves by multiples of 4.
    State.CalcYear += 4 * ((left - rest) / kCycleDays);
    left = rest;
  }
  for (; left >= 1; left -= 1) AdvanceCalendarOneDay();
}
}  // namespace

void DayCountToTime() {
  double hours = (State.DayCount - State.DayNumber) * 24;
  double minutes = IntPart(FracPart(hours) * 60 + 0.5);
  // Rounding can fill the hour: 23.995 h gives 59.7 minutes, rounded to 60, hence 24 h 0 min. This
  // must precede the tests for a full day below.
  if (minutes == 60) {
    minutes = 0;
    hours = IntPart(hours) + 1;
  }
  // The calendar already stands on the earlier day, so it is not moved forward here.
  if (State.PreviousDayFlag == 1) {
    if (hours > 24) hours -= 24;
  } else if (hours >= 24) {
    const double days = IntPart(hours / 24);
    AdvanceCalendar(days);
    // DayNumber moves with the calendar, so a later split does not count the same days again: 30
    // hours become one day and 6 h.
    State.DayNumber += days;
    hours -= 24 * days;
  }
  State.UtHour = IntPart(hours);
  State.UtMinute = minutes;
  State.TimeHhmm = 100 * State.UtHour + State.UtMinute;
}

void StepBackOneDay() {
  State.PreviousDayFlag = 1;
  // Taken from BaseDayNumber while the calendar moves from where it stands, so the calendar must
  // be on the reference date when this is called.
  State.DayNumber = State.BaseDayNumber - 1;
  State.CalcDay -= 1;
  if (State.CalcDay == 0) {
    State.CalcMonth -= 1;
    if (State.CalcMonth == 0) {
      State.CalcYear -= 1;
      State.CalcDay = 31;
      State.CalcMonth = 12;
      State.DayNumber = 0;
    } else if (State.CalcMonth == 2 && FracPart(State.CalcYear / 4) == 0) {
      State.CalcDay = 29;
    } else if (State.CalcMonth >= 1 && State.CalcMonth <= 12) {
      State.CalcDay = DaysInMonth[State.CalcMonth];
    }
  }
}

void FormatDateTexts() {
  const std::string day = FormatFixed(State.CalcDay, 2, 0);
  const std::string month = FormatInteger(State.CalcMonth, 2);
  const std::string year = FormatFixed(State.CalcYear, 4, 0);
  State.DayText.Assign(day.c_str(), day.size());
  State.MonthText.Assign(month.c_str(), month.size());
  State.YearText.Assign(year.c_str(), year.size());
}

void FormatHhmm() {
  std::string text;
  if (State.TimeHhmm <= 0) {
    text = "0000";
  } else {
    text = FormatFixed(State.TimeHhmm, 4, 0);
    if (State.TimeHhmm < 1000) {
      // The logarithm gives the digit count: 45 has IntPart 1, so 2 of the padding blanks become
      // zeros, "0045". It needs Ln10 from SetConstants; zero has no logarithm and is handled
      // above.
      const double zeros = 3 - IntPart(std::log(State.TimeHhmm) / State.Ln10);
      for (int i = 0; i < zeros && i < static_cast<int>(text.size()) && text[i] == ' '; ++i) text[i] = '0';
    }
  }
  State.TimeText.Assign(text.c_str(), text.size());
}
