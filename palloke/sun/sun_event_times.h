// Sunrise, solar noon and sunset (UT) at the target for the event date,
// with the program's solar model: the noon search, the half day from the
// noon declination, each event's own date. The steps serve both the
// printout (which shows the sun at each event) and the plain computation.
#pragma once
#include <cstdint>

struct SunEventTimes {
  bool HasPosition;      // false for a target latitude beyond +-90, or no noon found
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

// The steps.
// The calendar back to the event date.
void ResetCalendarToEventDate();
// Solar noon from the event date: NoonDayCount and the noon declination.
// False for a target without a position or one whose noon is not found.
bool FindSolarNoon();
// Cosine of the hour angle at which the sun's centre is on the horizon;
// its magnitude is 1 or more when the sun neither rises nor sets.
double HorizonHourAngleCosine();
// With the noon position: whether the sun is above the horizon at noon.
bool SunAboveHorizonAtNoon();
// HalfDayLength from the horizon cosine.
void SetHalfDayLength(double horizonCosine);
// The sun at one event instant (stepping back a day when allowed and the
// instant falls before the event date): time, date, position, elevation.
void ComputeSunAtEvent(double dayCount, bool mayStepBack);
// After an event on the previous UT day, the calendar returns to the event date.
void ReturnFromPreviousDay();
