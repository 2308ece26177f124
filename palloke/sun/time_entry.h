// The typed dates of the sun computations, on prompt row 1: the date of
// the sunrise/noon/sunset printout and the start date and time (UT) of the
// stepped computation. A wrong entry is told, and asked again.
#pragma once

// A typed year: one or two digits are windowed (0-49 to 2000-2049, 50-99
// to 1950-1999), longer years are taken as typed. False for a year that is
// not whole or lies outside 1901-2099; `year` then holds the typed value.
bool TypedYearToYear(double typed, double& year);
// Reads year, month and day into CalcYear, LeapYearFlag, EnteredMonth,
// EnteredDay, EnteredDayCount and the Event fields.
void EnterEventDate();
// Reads year, month, day, hour and minute into CalcYear, LeapYearFlag,
// EnteredMonth, EnteredDay and EnteredDayCount (day of year plus the time
// as a fraction of a day).
void EnterStartDateTime();
