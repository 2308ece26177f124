#include "palloke/sun/sun_event_times.h"

#include <cmath>

#include "palloke/program_state.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/solar_position.h"

namespace {
constexpr double kPi = 3.14159265359;

void ResetCalendarToEventDate() {
  State.CalcYear = State.EventYear;
  State.CalcMonth = State.EventMonth;
  State.CalcDay = State.EventDay;
  State.DayNumber = State.EventDayNumber;
  State.BaseDayNumber = State.EventDayNumber;
  State.LeapYearFlag = LeapYearFlagOf(State.CalcYear);
}

// One event at `dayCount`: the instant, the sun there, and its time and date.
void ComputeEvent(SunEventTimes& times, int index, double dayCount, bool mayStepBack) {
  State.DayCount = dayCount;
  if (mayStepBack && State.DayCount < State.DayNumber) StepBackOneDay();
  DayCountToTime();
  ComputeSolarPosition();
  ComputeSunDeclination();
  ComputeSunElevationAzimuth();
  times.Hhmm[index] = State.TimeHhmm;
  times.Day[index] = State.CalcDay;
  times.Month[index] = State.CalcMonth;
  times.Year[index] = State.CalcYear;
}

void ReturnFromPreviousDay() {
  if (State.PreviousDayFlag != 1) return;
  State.PreviousDayFlag = 0;
  ResetCalendarToEventDate();
}
}  // namespace

void ComputeSunEventTimes(SunEventTimes& times) {
  times = SunEventTimes{};
  ResetCalendarToEventDate();
  State.PreviousDayFlag = 0;
  if (std::fabs(State.TargetLat) > 90) return;
  times.HasPosition = true;
  // Solar noon: 12 h UT shifted by the longitude, then corrected until the
  // sun is within 0.005 rad of the meridian (two passes are usual; the
  // limit only guards against a target with a broken position).
  State.DayCount = State.DayNumber + (1 - State.TargetLonRad / kPi) / 2;
  for (int pass = 0; pass < 100; ++pass) {
    DayCountToTime();
    ComputeSolarPosition();
    State.DayCount += State.SunLonDiffRad / State.TwoPi;
    if (std::fabs(State.SunLonDiffRad) < 0.005) break;
  }
  times.NoonDayCount = State.SunPositionDayCount;
  ComputeSunDeclination();
  const double c = (-State.SunSinDec * State.TargetSinLat) / (State.SunCosDec * State.TargetCosLat);
  if (!(std::fabs(c) < 1)) {
    const double cz = State.TargetSinLat * State.SunSinDec +
                      State.TargetCosLat * State.SunCosDec * std::cos(State.SubsolarLonRad - State.TargetLonRad);
    times.AboveAllDay = cz > 0;
    return;
  }
  times.RisesAndSets = true;
  times.HalfDayLength = (State.HalfPi - std::atan(c / std::sqrt(1 - c * c))) / State.TwoPi;
  State.PreviousDayFlag = 0;
  ComputeEvent(times, 0, times.NoonDayCount - times.HalfDayLength, true);
  ReturnFromPreviousDay();
  ComputeEvent(times, 1, times.NoonDayCount, true);
  ReturnFromPreviousDay();
  ComputeEvent(times, 2, times.NoonDayCount + times.HalfDayLength, false);
}
