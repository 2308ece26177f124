/*
 * Checks the solar model against tables of worked values, from calendar arithmetic to sunrise,
 * noon and sunset. The model passes its data through the global State: a test fills in a date and
 * a target, calls the functions in turn and reads the results from State, while the event search
 * also fills a SunEventTimes. Two sets of date fields are in use, the Calc ones for a single
 * instant and the Event ones for the search over a day. Extreme day counts and longitudes are
 * included to show that the functions return at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "palloke/geodesy/angles.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_event_times.h"

namespace {
// State is global, so it is rebuilt before each test; otherwise mode flags and day counts would
// carry over from the test before.
class SunModel : public ::testing::Test {
 protected:
  void SetUp() override {
    State = ProgramState{};
    SetConstants();
  }
};

// Sets the date and UT time of one instant. LeapYearFlag is set along with the year, but DayNumber
// and DayCount are not touched, so tests of day stepping must set those themselves.
void SetInstant(double year, int month, double day, double hour, double minute) {
  State.CalcYear = year;
  State.CalcMonth = static_cast<int16_t>(month);
  State.CalcDay = day;
  State.LeapYearFlag = LeapYearFlagOf(year);
  State.UtHour = hour;
  State.UtMinute = minute;
}

double Deg(double radians) { return radians * 180 / M_PI; }

void SetEventDate(double year, int month, double day) {
  State.EventYear = year;
  State.EventMonth = static_cast<int16_t>(month);
  State.EventDay = day;
  // DaysBeforeMonth is indexed from 1, and the leap day counts from March on: 21 June is 151 + 21
  // = 172 in 1993 and 173 in 1992.
  State.EventDayNumber = DaysBeforeMonth[month] + day + (month > 2 ? LeapYearFlagOf(year) : 0);
}

std::string Text(const ShortString<4>& s) { return s.c_str(); }
}  // namespace

// Division by four is the whole rule, so 1900 counts as a leap year, unlike in the Gregorian
// calendar. From 1901 to 2099 the two agree.
TEST_F(SunModel, LeapTestHasNoCenturyRule) {
  EXPECT_EQ(1, LeapYearFlagOf(1992));
  EXPECT_EQ(0, LeapYearFlagOf(1993));
  EXPECT_EQ(1, LeapYearFlagOf(1900));
  EXPECT_EQ(1, LeapYearFlagOf(2024));
  EXPECT_EQ(29, MonthLength(2, 1996));
  EXPECT_EQ(28, MonthLength(2, 2026));
  EXPECT_EQ(30, MonthLength(4, 2026));
}

TEST_F(SunModel, SolarPositionTable) {
  // Positions and results are in degrees, east and north positive, with the azimuth clockwise from
  // north. Hours and minutes are UT.
  struct Case {
    double year; int month; double day, hour, minute, lat, lon;
    double declination, elevation, azimuth;
  };
  const Case cases[] = {
      {1993, 6, 21, 12, 0, 60, 25, 23.438, 49.616, 216.05},
      {1993, 12, 21, 12, 0, 60, 25, -23.437, 3.997, 203.30},
      {1993, 3, 20, 10, 30, 0, 0, -0.068, 65.62, 90.17},
      {1992, 2, 29, 0, 0, 40, -75, -7.950, -14.166, 271.47},
      {1993, 6, 21, 15, 0, 70, 170, 23.438, 6.62, 31.59},  // before the meridian across 180
  };
  for (const auto& c : cases) {
    SetInstant(c.year, c.month, c.day, c.hour, c.minute);
    State.Target = PositionAt(c.lat, c.lon);
    // Without this flag or SteppedMode the last of the three calls leaves elevation and azimuth as
    // they were.
    State.RealTimeMode = true;
    ComputeSolarPosition();
    ComputeSunDeclination();
    // Comes last, as elevation and azimuth follow from the declination and the longitude
    // difference found above. First case: sin 60 * sin 23.438 + cos 60 * cos 23.438 * cos 24.559 =
    // 0.7617, the sine of 49.616 degrees.
    ComputeSunElevationAzimuth();
    EXPECT_NEAR(c.declination, Deg(State.SunDeclinationRad), 0.0015) << c.year << "-" << c.month;
    EXPECT_NEAR(c.elevation, State.SunElevationDeg, 0.006) << c.year << "-" << c.month;
    EXPECT_NEAR(c.azimuth, State.SunAzimuthDeg, 0.006) << c.year << "-" << c.month;
  }
  SetInstant(1993, 6, 21, 12, 0);
  State.Target = PositionAt(60, 25);
  ComputeSolarPosition();
  EXPECT_NEAR(0.441, Deg(State.SubsolarLonRad), 0.001);
  // Subsolar longitude minus target longitude: 0.441 - 25 = -24.559. Negative means that the sun
  // stands west of the target, past its noon.
  EXPECT_NEAR(-24.559, Deg(State.SunLonDiffRad), 0.001);
  SetInstant(1993, 6, 21, 15, 0);
  State.Target = PositionAt(70, 170);
  ComputeSolarPosition();
  EXPECT_NEAR(-44.55, Deg(State.SubsolarLonRad), 0.006);
  // Here the plain difference is -44.55 - 170 = -214.55, and one full turn brings it to 145.45.
  EXPECT_NEAR(145.45, Deg(State.SunLonDiffRad), 0.006);
}

TEST_F(SunModel, ElevationAndAzimuthOnlyInRealTimeOrSteppedMode) {
  SetInstant(1993, 6, 21, 6, 30);
  State.Target = PositionAt(60, 25);
  State.TimeHhmm = 630;
  // A marker, not a plausible result: it survives as long as neither mode flag is set, and is
  // overwritten once SteppedMode is on.
  State.SunElevationDeg = 99;
  ComputeSolarPosition();
  ComputeSunDeclination();
  ComputeSunElevationAzimuth();
  EXPECT_EQ(99, State.SunElevationDeg);  // the event printout keeps them
  // The same calls leave the texts for printing: the time padded with zeros to four digits, day
  // and month padded with a blank to two.
  EXPECT_EQ("0630", Text(State.TimeText));
  EXPECT_EQ("21", std::string(State.DayText.c_str()));
  EXPECT_EQ(" 6", std::string(State.MonthText.c_str()));
  EXPECT_EQ("1993", Text(State.YearText));
  State.SteppedMode = true;
  ComputeSunElevationAzimuth();
  EXPECT_NE(99, State.SunElevationDeg);
}

TEST_F(SunModel, FormatHhmmTable) {
  // The time is one number, hours * 100 + minutes. Negative values come out as 0000.
  struct Case { double hhmm; const char* text; };
  const Case cases[] = {{0, "0000"}, {-5, "0000"}, {1, "0001"}, {5, "0005"}, {9, "0009"},
                        {10, "0010"}, {45, "0045"}, {99, "0099"}, {100, "0100"},
                        {630, "0630"}, {999, "0999"}, {1000, "1000"}, {2359, "2359"}};
  for (const auto& c : cases) {
    State.TimeHhmm = c.hhmm;
    FormatHhmm();
    EXPECT_EQ(c.text, Text(State.TimeText)) << c.hhmm;
  }
}

TEST_F(SunModel, DayCountToTimeRollsOverDaysMonthsAndYears) {
  struct Case {
    double year; int month; double day, fraction, days;
    double hhmm; double newYear; int newMonth; double newDay;
  };
  // In the last case 1461 days are four years with one leap day, so three cycles lead from 1993 to
  // 2005, and the 10 left over turn 1 June into 11 June.
  const Case cases[] = {
      {1993, 6, 21, 0.999999, 0, 0, 1993, 6, 22},  // 23:59:59.9 rounds to 00:00 of the next day
      {1993, 6, 21, 0.5, 0, 1200, 1993, 6, 21},
      {1993, 6, 21, 0.27, 0, 629, 1993, 6, 21},
      {1992, 2, 28, 0.25, 1, 600, 1992, 2, 29},
      {1993, 2, 28, 0.25, 1, 600, 1993, 3, 1},
      {1993, 12, 31, 0.75, 1, 1800, 1994, 1, 1},
      {1993, 1, 31, 0, 1, 0, 1993, 2, 1},
      {1993, 4, 30, 0, 2, 0, 1993, 5, 2},
      {1993, 12, 30, 0, 3, 0, 1994, 1, 2},
      {1993, 6, 1, 0.1, 1461 * 3 + 10, 224, 2005, 6, 11},  // whole cycles at once
  };
  for (const auto& c : cases) {
    SetInstant(c.year, c.month, c.day, 0, 0);
    State.DayNumber = 100;
    // The whole part beyond DayNumber moves the date and the fraction is the time, rounded to a
    // minute: 0.27 of a day is 388.8 minutes, so 389, or 0629.
    State.DayCount = 100 + c.days + c.fraction;
    State.PreviousDayFlag = 0;
    DayCountToTime();
    // Midnights passed, including the one reached by rounding when the fraction is 0.999999.
    const double crossed = c.days + (c.fraction > 0.9999 ? 1 : 0);
    EXPECT_EQ(c.hhmm, State.TimeHhmm) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(c.newYear, State.CalcYear) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(c.newMonth, State.CalcMonth) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(c.newDay, State.CalcDay) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(100 + crossed, State.DayNumber) << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(0, LeapYearFlagOf(1994));
}

TEST_F(SunModel, SteppingTwoDaysKeepsDateAndDayNumberTogether) {
  SetInstant(1993, 2, 27, 0, 0);
  // 27 February is day 31 + 27 = 58. Date and DayNumber must start out on the same day, as the
  // date is moved by the distance of DayCount from DayNumber.
  State.DayNumber = 58;
  State.DayCount = 58.5;
  for (int step = 0; step < 3; ++step) {
    DayCountToTime();
    State.DayCount += 2;
  }
  EXPECT_EQ(3, State.CalcMonth);
  EXPECT_EQ(3, State.CalcDay);  // 27.2 -> 1.3 -> 3.3
  // 31 + 28 + 3 = 62, the number of 3 March. If DayNumber lagged behind the date, the next step
  // would count the same days again.
  EXPECT_EQ(62, State.DayNumber);
}

TEST_F(SunModel, HugeDayCountDoesNotHang) {
  SetInstant(1993, 6, 1, 0, 0);
  State.DayNumber = 1;
  // At this size adding one day or one year to a double changes nothing, so a loop that walked
  // through the years would never end.
  State.DayCount = 1e300;
  DayCountToTime();
  EXPECT_GT(State.CalcYear, 1e290);
}

TEST_F(SunModel, PreviousDayNeverMovesTheDate) {
  SetInstant(1993, 1, 1, 0, 0);
  State.BaseDayNumber = 1;
  StepBackOneDay();
  EXPECT_EQ(1, State.PreviousDayFlag);
  EXPECT_EQ(1992, State.CalcYear);
  EXPECT_EQ(12, State.CalcMonth);
  EXPECT_EQ(31, State.CalcDay);
  // The day before 1 January is number 0 here, not 365, although the date itself has gone back to
  // 31 December 1992.
  EXPECT_EQ(0, State.DayNumber);
  // Still within day 0, so the date stays. 0.91 of a day is 1310.4 minutes, rounded to 1310, or
  // 2150.
  State.DayCount = 0.91;
  DayCountToTime();
  EXPECT_EQ(2150, State.TimeHhmm);
  EXPECT_EQ(31, State.CalcDay);
}

TEST_F(SunModel, StepBackOneDayAcrossMonths) {
  struct Case { double year; int month; double day; int newMonth; double newDay; };
  const Case cases[] = {{1996, 3, 1, 2, 29}, {1993, 3, 1, 2, 28}, {1993, 5, 1, 4, 30},
                        {1993, 6, 21, 6, 20}, {1993, 8, 1, 7, 31}};
  for (const auto& c : cases) {
    SetInstant(c.year, c.month, c.day, 0, 0);
    // The number need not match the dates in the table; the check is that DayNumber ends up one
    // below it.
    State.BaseDayNumber = 150;
    StepBackOneDay();
    EXPECT_EQ(c.newMonth, State.CalcMonth) << c.month << "-" << c.day;
    EXPECT_EQ(c.newDay, State.CalcDay) << c.month << "-" << c.day;
    EXPECT_EQ(149, State.DayNumber);
  }
}

TEST_F(SunModel, DateTexts) {
  SetInstant(2026, 6, 5, 0, 0);
  FormatDateTexts();
  EXPECT_EQ(" 5", std::string(State.DayText.c_str()));
  EXPECT_EQ(" 6", std::string(State.MonthText.c_str()));
  EXPECT_EQ("2026", Text(State.YearText));
}

TEST_F(SunModel, SunEventTimesTable) {
  // Times are UTC as HHMM numbers, so 106 means 01:06. Rise and set may fall on a neighbouring UTC
  // day: at longitude 139.7 the sun rises at 2154 the day before, at -157.9 it sets at 0512 the
  // day after.
  struct Case {
    double lat, lon, year; int month; double day;
    double rise, noon, set; double riseDay, setDay;
  };
  const Case cases[] = {
      {60.17, 24.94, 1993, 6, 21, 106, 1022, 1939, 21, 21},
      {60.17, 24.94, 1993, 12, 21, 735, 1019, 1302, 21, 21},
      {0, 0, 1993, 3, 20, 607, 1207, 1807, 20, 20},
      {35.0, 139.7, 1993, 1, 1, 2154, 245, 736, 31, 1},
      {21.3, -157.9, 1993, 6, 21, 1554, 2233, 512, 21, 22},
  };
  for (const auto& c : cases) {
    State.Target = PositionAt(c.lat, c.lon);
    SetEventDate(c.year, c.month, c.day);
    SunEventTimes times;
    ComputeSunEventTimes(times);
    ASSERT_TRUE(times.RisesAndSets) << c.lat;
    EXPECT_EQ(c.rise, times.Hhmm[0]) << c.lat;
    EXPECT_EQ(c.noon, times.Hhmm[1]) << c.lat;
    EXPECT_EQ(c.set, times.Hhmm[2]) << c.lat;
    EXPECT_EQ(c.riseDay, times.Day[0]) << c.lat;
    EXPECT_EQ(c.day, times.Day[1]) << c.lat;
    EXPECT_EQ(c.setDay, times.Day[2]) << c.lat;
  }
  State.Target = PositionAt(70, 25);
  SetEventDate(1993, 6, 21);
  SunEventTimes times;
  ComputeSunEventTimes(times);
  EXPECT_FALSE(times.RisesAndSets);
  // Even at midnight the sun stands at 70 + 23.4 - 90 = 3.4 degrees, above the horizon. In
  // December the noon height is 90 - 70 - 23.4 = -3.4.
  EXPECT_TRUE(times.AboveAllDay);
  SetEventDate(1993, 12, 21);
  // The same struct is used again, so AboveAllDay must be rewritten: it is still true from June.
  ComputeSunEventTimes(times);
  EXPECT_FALSE(times.RisesAndSets || times.AboveAllDay);
  State.Target = PositionAt(90, 0);
  ComputeSunEventTimes(times);
  EXPECT_FALSE(times.RisesAndSets);
  // No latitude exceeds 90, so this stands for a target without a position.
  State.Target = PositionAt(100, 0);
  ComputeSunEventTimes(times);
  EXPECT_FALSE(times.HasPosition);
}

// The longitude difference is reduced fully; where one wrap already brought
// it into range the result is the one-wrap result, bit for bit.
TEST_F(SunModel, SunLonDiffReducedFullyIntoHalfTurn) {
  const double inRange[] = {25, 170, -170, 179.99, -179.99, 0, 280, -280};
  for (double hour : {0.0, 6.0, 12.0, 18.0}) {
    for (double lon : inRange) {
      SetInstant(1993, 6, 21, hour, 0);
      State.Target = PositionAt(60, lon);
      ComputeSolarPosition();
      double oneWrap = State.SubsolarLonRad - State.Target.LonRad;
      // The wrap uses this rounded pi, not M_PI, because the result is compared for exact
      // equality.
      if (oneWrap < -3.14159265359) oneWrap += State.TwoPi;
      else if (oneWrap > 3.14159265359) oneWrap -= State.TwoPi;
      if (std::fabs(oneWrap) <= 3.14159265359) {
        EXPECT_EQ(oneWrap, State.SunLonDiffRad) << lon << " " << hour;
      }
    }
    // Each pair is one meridian, whole turns apart: 640 - 360 = 280 and 1000 - 720 = 280.
    const double farOut[][2] = {{640, 280}, {1000, 280}, {-1000, -280}, {25 + 360 * 1000, 25}};
    for (const auto& pair : farOut) {
      SetInstant(1993, 6, 21, hour, 0);
      State.Target = PositionAt(60, pair[1]);
      ComputeSolarPosition();
      const double nearDiff = State.SunLonDiffRad;
      State.Target = PositionAt(60, pair[0]);
      ComputeSolarPosition();
      EXPECT_LE(std::fabs(State.SunLonDiffRad), M_PI) << pair[0];
      // Taking turns off a large angle loses low bits, so this comparison cannot be exact.
      EXPECT_NEAR(nearDiff, State.SunLonDiffRad, 1e-6) << pair[0];
    }
    // Neighbouring doubles lie far more than a turn apart here, so the direction means nothing and
    // only the range is checked. Subtracting one turn at a time would never change the value.
    for (double lon : {1e30, -1e30, 1.7e38}) {
      SetInstant(1993, 6, 21, hour, 0);
      State.Target = PositionAt(60, lon);
      ComputeSolarPosition();
      EXPECT_LE(std::fabs(State.SunLonDiffRad), M_PI) << lon;
    }
  }
}

// Far-out and broken longitudes end the search: events or none, never a hang.
TEST_F(SunModel, SunEventsEndForAnyLongitude) {
  for (double lon : {640.0, 1000.0, -1000.0, 1e6, 1e30, -1e30, 1.7e38, double(INFINITY), double(NAN)}) {
    State.Target = PositionAt(60, lon);
    SetEventDate(1993, 6, 21);
    SunEventTimes times;
    ComputeSunEventTimes(times);
    // Either outcome is accepted for these longitudes. If events are reported, their times must
    // lie within a day.
    if (times.RisesAndSets) {
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(times.Hhmm[i], 0) << lon;
        EXPECT_LT(times.Hhmm[i], 2400) << lon;
      }
    }
  }
  // A far-out longitude finds the noon of the same meridian's sun.
  State.Target = PositionAt(60.17, 24.94 + 720);
  SetEventDate(1993, 6, 21);
  SunEventTimes times;
  ComputeSunEventTimes(times);
  ASSERT_TRUE(times.RisesAndSets);
  // Two full turns change nothing: this is the noon of the first row in the events table.
  EXPECT_EQ(1022, times.Hhmm[1]);
}
