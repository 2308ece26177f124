// What the sun's steps hand each other within sun/ during one pass, and
// nothing another subsystem reads. Each field is written before it is read
// in every pass, so the record needs no reset between passes.
#pragma once

struct SunPassRecord {
  // Written by the time-function menu, read by the stepped display.
  double StepDays;     // step of the stepped computation, days
  double EndDayCount;  // last DayCount of the stepped computation
  // Written by ComputeSolarPosition, read by the noon search.
  double PositionDayCount;  // days: DayCount of the last ComputeSolarPosition
  // Written by the noon search and the half day, read by the event times and the event printout.
  double NoonDayCount;   // days: DayCount of solar noon at the target
  double HalfDayLength;  // days: half the time from sunrise to sunset
};

inline SunPassRecord SunPass;
