/*
 * Finds solar noon at the target by repeated correction, then places sunrise and sunset half the
 * daylight time before and after it. The steps hand their results on through State and SunPass, so
 * their order is fixed: noon first, since it leaves the declination and sub-solar longitude that
 * the horizon cosine and the noon test read, then the half day, then the events one by one. An
 * event may move the calendar to the previous day, so it is put back before the next one.
 */
#include "palloke/sun/sun_event_times.h"

#include <cassert>
#include <cmath>

#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_pass.h"
#include "palloke/typed_constants.h"

namespace {
// Two passes are usual; the limit only guards against a broken position.
constexpr int kNoonSearchPassLimit = 100;

void RecordEvent(SunEventTimes& times, int index) {
  assert(index >= 0 && index < 3);  // sunrise, noon, sunset
  times.Hhmm[index] = State.TimeHhmm;
  times.Day[index] = State.CalcDay;
  times.Month[index] = State.CalcMonth;
  times.Year[index] = State.CalcYear;
}
}  // namespace

void ResetCalendarToEventDate() {
  State.CalcYear = State.EventYear;
  State.CalcMonth = State.EventMonth;
  State.CalcDay = State.EventDay;
  State.DayNumber = State.EventDayNumber;
  State.BaseDayNumber = State.EventDayNumber;
  State.LeapYearFlag = LeapYearFlagOf(State.CalcYear);
}

bool FindSolarNoon() {
  ResetCalendarToEventDate();
  State.PreviousDayFlag = 0;
  if (std::fabs(State.Target.LatDeg) > 90) return false;
  // 12 h UT shifted by the longitude, then corrected until the sun is within
  // 0.005 rad of the meridian.
  // A longitude beyond a half turn (a damaged file, a typed 1000) is
  // guessed as its own meridian, so the noon found is that of this date.
  double lonRad = State.Target.LonRad;
  // At 190 degrees east the guess would be DayNumber - 0.03, on the day before; taken as -170 it
  // is DayNumber + 0.97.
  if (lonRad < -kPiAsTyped || lonRad > kPiAsTyped) lonRad = std::remainder(lonRad, State.TwoPi);
  State.DayCount = State.DayNumber + (1 - lonRad / kPiAsTyped) / 2;
  bool found = false;
  for (int pass = 0; pass < kNoonSearchPassLimit && !found; ++pass) {
    DayCountToTime();
    ComputeSolarPosition();
    State.DayCount += State.SunLonDiffRad / State.TwoPi;
    found = std::fabs(State.SunLonDiffRad) < 0.005;
  }
  if (!found) return false;
  // DayCount has already been moved on by the last correction, so noon is the instant the position
  // belongs to. The sun is then within 0.005 rad of the meridian, about 69 seconds.
  SunPass.NoonDayCount = SunPass.PositionDayCount;
  ComputeSunDeclination();
  return true;
}

double HorizonHourAngleCosine() {
  return (-State.SunSinDec * State.Target.SinLat) / (State.SunCosDec * State.Target.CosLat);
}

bool SunAboveHorizonAtNoon() {
  return State.Target.SinLat * State.SunSinDec +
             State.Target.CosLat * State.SunCosDec * std::cos(State.SubsolarLonRad - State.Target.LonRad) >
         0;
}

void SetHalfDayLength(double c) {
  // The arc cosine of c as a share of a full turn, and so of a day: c = 0.5 gives 60 degrees, 1/6
  // day or 4 hours each side of noon. The magnitude of c must be below 1 for the root to be real
  // and not zero.
  SunPass.HalfDayLength = (State.HalfPi - std::atan(c / std::sqrt(1 - c * c))) / State.TwoPi;
  State.PreviousDayFlag = 0;
}

void ComputeSunAtEvent(double dayCount, bool mayStepBack) {
  State.DayCount = dayCount;
  // With DayNumber 100, noon at 100.25 and a half day of 0.3, sunrise falls at 99.95, which is
  // 22:48 UT on the day before.
  if (mayStepBack && State.DayCount < State.DayNumber) StepBackOneDay();
  DayCountToTime();
  ComputeSolarPosition();
  ComputeSunDeclination();
  ComputeSunElevationAzimuth();
}

void ReturnFromPreviousDay() {
  if (State.PreviousDayFlag != 1) return;
  State.PreviousDayFlag = 0;
  ResetCalendarToEventDate();
}

void ComputeSunEventTimes(SunEventTimes& times) {
  times = SunEventTimes{};
  if (!FindSolarNoon()) return;
  times.HasPosition = true;
  times.NoonDayCount = SunPass.NoonDayCount;
  const double c = HorizonHourAngleCosine();
  if (!(std::fabs(c) < 1)) {
    times.AboveAllDay = SunAboveHorizonAtNoon();
    return;
  }
  times.RisesAndSets = true;
  SetHalfDayLength(c);
  times.HalfDayLength = SunPass.HalfDayLength;
  ComputeSunAtEvent(SunPass.NoonDayCount - SunPass.HalfDayLength, true);
  // Must come before ReturnFromPreviousDay, which would overwrite the event's own date with the
  // event date.
  RecordEvent(times, 0);
  ReturnFromPreviousDay();
  ComputeSunAtEvent(SunPass.NoonDayCount, true);
  RecordEvent(times, 1);
  ReturnFromPreviousDay();
  ComputeSunAtEvent(SunPass.NoonDayCount + SunPass.HalfDayLength, false);
  RecordEvent(times, 2);
}
