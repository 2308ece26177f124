// The two running sun displays over the map: the real-time display that
// follows the PC clock and the stepped display that moves on one time step
// a key.
#pragma once

// The clock each pass and the sun at seconds 0 and 30, until a function or
// cursor key, which is left in KeyFirst and KeySecond.
void RunRealTimeDisplay();
// One pass of the real-time display: the clock read, and shown when its
// second changed since `shownSecond` (the sun too at seconds 0 and 30).
void ShowRealTimeClock(int& shownSecond);
// From DayCount to SunPass.EndDayCount in steps of SunPass.StepDays: the target's lines,
// the sun line and the sun on the map for each step, the next step at a
// key.
void RunSteppedDisplay();
// The step at DayCount: the target's lines, the sun line and the sun on the map.
void ShowSteppedInstant();
