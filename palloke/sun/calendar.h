// The calendar of the sun computations: leap test, month tables, the day
// count split into date and UT time of day, the step back to the day
// before, and the date and time texts. The clock reading (clock.h) and the
// typed dates (time_entry.h) build on it.
#pragma once
#include <cstdint>

// Days before month m (1..13; entry 13 is the year length), February
// counted with 28.
extern const int16_t DaysBeforeMonth[14];
// Days in month m (1..12), February 28.
extern const int16_t DaysInMonth[13];

// 1 when Frac(year/4) < 0.1 (no century rule), else 0.
int16_t LeapYearFlagOf(double year);
// Length of month 1..12 of `year`, February 29 in a leap year.
int MonthLength(int month, double year);
// The calendar one day forward / back (CalcDay, CalcMonth, CalcYear); the
// forward step also sets LeapYearFlag at a new year.
void AdvanceCalendarOneDay();
// Splits DayCount into UtHour, UtMinute and TimeHhmm, moving the calendar
// and DayNumber on when whole days have been crossed.
void DayCountToTime();
// Moves the calendar to the day before the reference date (BaseDayNumber).
void StepBackOneDay();
// DayText, MonthText, YearText from the calendar fields.
void FormatDateTexts();
// TimeText from TimeHhmm: four digits with leading zeros.
void FormatHhmm();
