// Sunrise, solar noon and sunset (UT) at the target for the event date,
// computed with the program's solar model and nothing shown: the noon
// search, the half day from the noon declination, each event's own date.
#pragma once
#include <cstdint>

struct SunEventTimes {
  bool HasPosition;      // false for a target latitude beyond +-90: nothing computed
  bool RisesAndSets;     // false when the sun stays above or below the horizon all day
  bool AboveAllDay;      // with RisesAndSets false: the sun stays above it
  double NoonDayCount;   // DayCount of solar noon
  double HalfDayLength;  // days, half the time from sunrise to sunset
  // Sunrise, noon, sunset: TimeHhmm and the UT date of each.
  double Hhmm[3];
  double Day[3];
  int16_t Month[3];
  double Year[3];
};

// Reads the event date (EventYear, EventMonth, EventDay, EventDayNumber)
// and the target fields; moves the calendar fields as the printout does
// and leaves them at the sunset's date.
void ComputeSunEventTimes(SunEventTimes& times);
