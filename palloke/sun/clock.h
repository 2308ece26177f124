// The PC clock for the real-time mode: the local date, then the time of
// day turned into UT with the clock offset (moving the date when needed).
#pragma once

// CalcYear, CalcMonth, CalcDay from the PC clock's date.
void ReadClockDate();
// UtHour, UtMinute, ClockSecond, UtDecimalHours, ClockTimeText and
// LeapYearFlag from the PC clock's time and UtcOffsetMinutes; moves the date
// just read by ReadClockDate by a day when UT falls on another day.
void ReadClockTime();
