/*
 * Turns the PC clock's local date and time into UT in State. ReadClockDate must run before each
 * ReadClockTime, which moves that date by at most one day; repeated on the same date, it could
 * move it again.
 */
#include "palloke/sun/clock.h"

#include <cstdio>

#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "platform/pc.h"

void ReadClockDate() {
  int year = 0, month = 0, day = 0, dayOfWeek = 0;
  GetDate(year, month, day, dayOfWeek);
  State.CalcYear = year;
  State.CalcMonth = static_cast<int16_t>(month);
  State.CalcDay = day;
}

void ReadClockTime() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  GetTime(hour, minute, second, hundredths);
  constexpr int kMinutesPerDay = 24 * 60;
  // In minutes, so that zones of half and three-quarter hours give the UT
  // minute too.
  int utMinutes = hour * 60 + minute - State.UtcOffsetMinutes;
  // One day's correction is enough for offsets of -12 to +14 hours. At 01:30 with +180 minutes, 90
  // - 180 = -90 becomes 1350, 22:30 of the day before.
  if (utMinutes < 0) {
    utMinutes += kMinutesPerDay;
    State.CalcDay -= 1;
    if (State.CalcDay <= 0) {
      State.CalcMonth -= 1;
      if (State.CalcMonth < 1) {
        State.CalcMonth = 12;
        State.CalcDay = 31;
        State.CalcYear -= 1;
      } else {
        State.CalcDay = MonthLength(State.CalcMonth, State.CalcYear);
      }
    }
  }
  if (utMinutes >= kMinutesPerDay) {
    utMinutes -= kMinutesPerDay;
    State.CalcDay += 1;
    if (State.CalcDay > MonthLength(State.CalcMonth, State.CalcYear)) {
      State.CalcMonth += 1;
      State.CalcDay = 1;
      if (State.CalcMonth > 12) {
        State.CalcMonth = 1;
        State.CalcYear += 1;
      }
    }
  }
  const int ut = utMinutes / 60;
  minute = utMinutes % 60;
  // Taken after the date shift, which may have changed the year.
  State.LeapYearFlag = LeapYearFlagOf(State.CalcYear);
  State.UtHour = ut;
  State.UtMinute = minute;
  State.ClockSecond = static_cast<uint16_t>(second);
  State.UtDecimalHours = ut + minute / 60.0 + second / 3600.0;
  char text[32];
  std::snprintf(text, sizeof text, " %02d.%02d.%02d", ut, minute, second);
  State.ClockTimeText.Assign(text);
}
