// Sun events and sun lines against the worked times of the solar model.
#include <gtest/gtest.h>

#include "palloke/geodesy/angles.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/clock.h"
#include "palloke/sun/sun_reports.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

namespace {

// Has its own table, so a wrong month length in the program is not repeated in the expected
// values. Index 0 is unused: 21 June 1993 is 151 + 21 = 172.
int DayOfYear(int year, int month, int day) {
  static const int before[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return before[month] + day + (month > 2 && year % 4 == 0 ? 1 : 0);
}

// State is not replaced between calls, so the date, its day number and the target are set anew.
// The two forms of the date must agree.
std::string SunEventsFor(double lat, double lon, int year, int month, int day) {
  ResetHeadlessPc();
  SetConstants();
  State.EventYear = year;
  State.EventMonth = static_cast<int16_t>(month);
  State.EventDay = day;
  State.EventDayNumber = DayOfYear(year, month, day);
  State.SunMapDrawing = false;
  State.Target = PositionAt(lat, lon);
  QueueKeys("abc");  // one key after each event
  ShowSunEvents();
  return State.SunEventsLine.c_str();
}

}  // namespace

TEST(SunEvents, WorkedTimes) {
  struct Case { double lat, lon; int year, month, day; const char* line; };
  // Each event prints its own UTC date: with the event date 1 January, sunrise at longitude 139.7
  // shows 31.12. while noon and sunset show 1. 1.
  const Case cases[] = {
      {60.17, 24.94, 1993, 6, 21,
       "AURINKO Nousu UTC 0106 21. 6. Keskip. UTC 1022 21. 6. Lasku UTC 1939 21. 6."},
      {60.17, 24.94, 1993, 12, 21,
       "AURINKO Nousu UTC 0735 21.12. Keskip. UTC 1019 21.12. Lasku UTC 1302 21.12."},
      {0, 0, 1993, 3, 20, "AURINKO Nousu UTC 0607 20. 3. Keskip. UTC 1207 20. 3. Lasku UTC 1807 20. 3."},
      {35.0, 139.7, 1993, 1, 1, "AURINKO Nousu UTC 2154 31.12. Keskip. UTC 0245  1. 1. Lasku UTC 0736  1. 1."},
      {21.3, -157.9, 1993, 6, 21,
       "AURINKO Nousu UTC 1554 21. 6. Keskip. UTC 2233 21. 6. Lasku UTC 0512 22. 6."},
      {70, 25, 1993, 6, 21, "Aurinko ei laske horisontin alapuolelle  21. 6."},
      {70, 25, 1993, 12, 21, "Aurinko ei nouse horisontin ylapuolelle  21.12."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.line, SunEventsFor(c.lat, c.lon, c.year, c.month, c.day)) << c.lat << " " << c.lon;
}

TEST(SunEvents, LineGrowsOnRowThreeWithAPauseAfterEachEvent) {
  ResetHeadlessPc();
  SetConstants();
  State.EventYear = 1993;
  State.EventMonth = 6;
  State.EventDay = 21;
  State.EventDayNumber = 172;
  State.Target = PositionAt(60.17, 24.94);
  QueueKeys("{F1}bc");  // a function key is one pause, not two
  ShowSunEvents();
  EXPECT_EQ("AURINKO Nousu UTC 0106 21. 6. Keskip. UTC 1022 21. 6. Lasku UTC 1939 21. 6.",
            TextAt(3, State.PromptRow3, 75));
  // On the PC a function key arrives as two codes, a zero and a scan code. If a pause took just
  // one, the other would serve the next pause and the c would be left over.
  EXPECT_TRUE(Pc.KeyQueue.empty());
}

TEST(SunEvents, NoPositionAndThePole) {
  // Latitude 100 gives no position and leaves the line empty, whereas the pole is valid and has
  // the sun up all day in June.
  EXPECT_EQ("", SunEventsFor(100, 0, 1993, 6, 21));
  EXPECT_EQ("Aurinko ei laske horisontin alapuolelle  21. 6.", SunEventsFor(90, 0, 1993, 6, 21));
}

TEST(SunLines, RealTimeLine) {
  ResetHeadlessPc();
  SetConstants();
  Pc.ClockStartEpochSec = 740671205;  // 1993-06-21 14:00:05 as local time
  // ClockStartEpochSec is the time at which ClockMs was zero, so the seconds already run are taken
  // off.
  Pc.ClockStartEpochSec -= static_cast<int64_t>(ClockMs() / 1000);
  State.UtcOffsetMinutes = 120;
  State.RealTimeMode = true;
  State.SunMapDrawing = false;
  State.Target = PositionAt(60, 25);
  ReadClockDate();
  ReadClockTime();
  ShowRealTimeSun();
  // The 120 minutes of offset turn 14.00.05 into 12.00.05 UTC. Height and direction agree with the
  // solar table for 12:00, 49.616 and 216.05.
  EXPECT_EQ("Aurinko UTC  12.00.05  21. 6.1993  Korkeus kohteessa  49.6 ja suunta  216",
            TextAt(3, State.PromptRow3, 73));
}
