/*
 * Tests how dates and times enter the program, either typed at the prompts or read from the PC
 * clock and shifted to UTC. Typed entries are queued as keys before the dialog is called; a wrong
 * set rings the bell, shows a message for three seconds and is asked again from the year, so a
 * valid set must follow it. Results are read from the global State, where a date is also kept as a
 * day count. A substitute backend looks at the screen during the message wait, when the test
 * itself has no control.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/clock.h"
#include "palloke/sun/time_entry.h"
#include "platform/backend.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

namespace {
class TimeEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHeadlessPc();
    State = ProgramState{};
    SetConstants();  // prompt rows 10, 12, 14
  }
};

// Sets the virtual PC clock to a local date and time.
void SetClock(int year, int month, int day, int hour, int minute, int second) {
  // The parts are local wall-clock time, and timegm converts them without a time zone, so the zone
  // of the machine running the test has no effect.
  std::tm parts = ClockParts(year, month, day, hour, minute, second);
  Pc.ClockStartEpochSec = static_cast<int64_t>(timegm(&parts)) - static_cast<int64_t>(ClockMs() / 1000);
}

// Stands in for the backend while a test runs and notes each wait with the
// prompt row 1 and the bell count at that moment.
class SleepWatcher : public Backend {
 public:
  struct Wait { int Ms; std::string Row1; int Bells; };
  // The old backend is moved out first, since reset would otherwise destroy it. From here on
  // ActiveBackend holds this object, although the test owns it on the stack.
  SleepWatcher() : inner_(std::move(ActiveBackend)) { ActiveBackend.reset(this); }
  ~SleepWatcher() override {
    // Gives up the pointer without deleting it. Assigning the old backend straight away would make
    // the unique_ptr delete an object on the stack.
    ActiveBackend.release();
    ActiveBackend = std::move(inner_);
  }
  void Present() override { inner_->Present(); }
  bool WaitForKey(int timeoutMs) override { return inner_->WaitForKey(timeoutMs); }
  uint64_t NowMs() override { return inner_->NowMs(); }
  void Sleep(int ms) override {
    // Noted before the wait is passed on, while the message is still on the row.
    Sleeps.push_back({ms, RowText(State.PromptRow1), BellCount()});
    inner_->Sleep(ms);
  }
  void Bell() override { inner_->Bell(); }
  void Shutdown(int exitCode) override { inner_->Shutdown(exitCode); }
  bool VirtualClock() const override { return inner_->VirtualClock(); }
  std::vector<Wait> Sleeps;

 private:
  std::unique_ptr<Backend> inner_;
};

std::string EventDateKeys(const char* year, const char* month, const char* day) {
  return std::string(year) + "{Enter}" + month + "{Enter}" + day + "{Enter}";
}
}  // namespace

TEST(TypedYear, WindowAndRange) {
  // Two digits are taken as 1950 to 2049: 49 becomes 2049 and 50 becomes 1950. Longer entries must
  // be whole years from 1901 to 2099. A refused entry still comes back in year as typed.
  struct Case { double typed; bool accepted; double year; };
  const Case cases[] = {{93, true, 1993},    {1993, true, 1993}, {0, true, 2000},     {26, true, 2026},
                        {49, true, 2049},    {50, true, 1950},   {99, true, 1999},    {2026, true, 2026},
                        {1901, true, 1901},  {2099, true, 2099}, {1900, false, 1900}, {2100, false, 2100},
                        {150, false, 150},   {-5, false, -5},    {93.5, false, 93.5}};
  for (const auto& c : cases) {
    double year = 0;
    EXPECT_EQ(c.accepted, TypedYearToYear(c.typed, year)) << c.typed;
    EXPECT_EQ(c.year, year) << c.typed;
  }
}

TEST_F(TimeEntry, EventDatePromptsAndFields) {
  QueueKeys(EventDateKeys("26", "6", "21"));
  EnterEventDate();
  const std::string row = RowText(10);
  EXPECT_EQ("  Vuosiluku (VV tai VVVV) ? 26", row.substr(0, 30));
  EXPECT_EQ("  Kuukausi ? 6", row.substr(34, 14));
  EXPECT_EQ("  Paiva ? 21", row.substr(49, 12));
  EXPECT_EQ(2026, State.CalcYear);
  EXPECT_EQ(2026, State.EventYear);
  EXPECT_EQ(0, State.LeapYearFlag);
  EXPECT_EQ(6, State.EventMonth);
  EXPECT_EQ(21, State.EventDay);
  // 151 days before June plus 21.
  EXPECT_EQ(172, State.EventDayNumber);
  EXPECT_EQ(172, State.EnteredDayCount);
  EXPECT_EQ(0, BellCount());
}

TEST_F(TimeEntry, WrongEventDateIsToldAndAskedAgain) {
  QueueKeys(EventDateKeys("1993", "2", "29"));
  QueueKeys(EventDateKeys("92", "2", "29"));
  const unsigned long long before = VirtualMs();
  EnterEventDate();
  EXPECT_EQ(1, BellCount());
  // The three seconds are measured on the virtual clock.
  EXPECT_GE(VirtualMs() - before, 3000u);
  EXPECT_EQ(1992, State.EventYear);
  // 31 + 29 = 60. The same day and month were refused for 1993, which has no 29 February.
  EXPECT_EQ(60, State.EventDayNumber);
  EXPECT_EQ(1, State.LeapYearFlag);
}

TEST_F(TimeEntry, WrongEntriesShowTheirMessageDuringTheWait) {
  SleepWatcher watcher;
  QueueKeys(EventDateKeys("1993", "13", "1"));
  QueueKeys(EventDateKeys("2026", "3", "0"));  // day 0 of March: 28 February
  EnterEventDate();
  ASSERT_EQ(1u, watcher.Sleeps.size());
  EXPECT_EQ(3000, watcher.Sleeps[0].Ms);
  // The text is 35 cells long and 45 blanks fill the row to 80, so nothing of the prompts is left
  // beside it.
  EXPECT_EQ("  Annetussa aikatiedossa on virhe !" + std::string(45, ' '), watcher.Sleeps[0].Row1);
  EXPECT_EQ(1, watcher.Sleeps[0].Bells);
  // 59 days come before March, and day 0 adds none. Month and day stay as typed, 3 and 0, and are
  // not turned into 28 February.
  EXPECT_EQ(59, State.EventDayNumber);
  EXPECT_EQ(3, State.EventMonth);
  EXPECT_EQ(0, State.EventDay);

  QueueKeys("1993{Enter}4{Enter}31{Enter}0{Enter}0{Enter}");  // 31 April
  QueueKeys("1993{Enter}4{Enter}30{Enter}-6{Enter}30.5{Enter}");
  EnterStartDateTime();
  ASSERT_EQ(2u, watcher.Sleeps.size());
  EXPECT_EQ("  Annetuissa aikatiedoissa on virhe !", watcher.Sleeps[1].Row1.substr(0, 37));
  // The count runs on from the first dialog: one ring there and one here.
  EXPECT_EQ(2, watcher.Sleeps[1].Bells);
  // Negative and fractional hours and minutes are taken as they come.
  EXPECT_NEAR(120 - 6 / 24.0 + 30.5 / 1440, State.EnteredDayCount, 1e-12);
}

TEST_F(TimeEntry, RefusedEventDates) {
  // Day 0 is refused in January, where it would give day number 0, though March accepts it.
  const char* wrong[][3] = {{"1993", "4", "31"}, {"1993", "0", "1"},  {"1993", "13", "1"},
                            {"1993", "1", "0"},  {"2150", "6", "1"},  {"1900", "6", "1"},
                            {"93.5", "6", "1"}};
  for (const auto& w : wrong) {
    // Also sets the bell count back to zero, so one ring is expected per case.
    ResetHeadlessPc();
    QueueKeys(EventDateKeys(w[0], w[1], w[2]));
    QueueKeys(EventDateKeys("1993", "6", "21"));
    EnterEventDate();
    EXPECT_EQ(1, BellCount()) << w[0] << "-" << w[1] << "-" << w[2];
    EXPECT_EQ(1993, State.EventYear);
    EXPECT_EQ(172, State.EventDayNumber);
  }
}

TEST_F(TimeEntry, StartDateTimePromptsAndDayCount) {
  QueueKeys("1993{Enter}1{Enter}1{Enter}0{Enter}0{Enter}");
  EnterStartDateTime();
  // Midnight at the start of 1 January counts as 1, not 0; the fraction of a day is added to the
  // day number.
  EXPECT_EQ(1, State.EnteredDayCount);
  const std::string row = RowText(10);
  EXPECT_EQ("  Aloitus: 1993", row.substr(0, 15));
  EXPECT_EQ("Kuukausi ? 1", row.substr(16, 12));
  EXPECT_EQ("Paiva ? 1", row.substr(31, 9));
  EXPECT_EQ("Tunti ? 0", row.substr(43, 9));
  EXPECT_EQ("Minuutti ? 0", row.substr(55, 12));
  EXPECT_EQ(1, State.EnteredMonth);
  EXPECT_EQ(1993, State.CalcYear);
  EXPECT_EQ(0, BellCount());
}

TEST_F(TimeEntry, StartDateTimeRefusalsAndLeapDay) {
  QueueKeys("92{Enter}2{Enter}29{Enter}25{Enter}0{Enter}");    // hour 25
  QueueKeys("92{Enter}2{Enter}29{Enter}6{Enter}60{Enter}");    // minute 60
  QueueKeys("93{Enter}2{Enter}29{Enter}6{Enter}0{Enter}");     // no 29 February in 1993
  QueueKeys("2100{Enter}2{Enter}1{Enter}6{Enter}0{Enter}");    // year out of range
  QueueKeys("92{Enter}2{Enter}29{Enter}24{Enter}59{Enter}");   // hour 24 is accepted
  const unsigned long long before = VirtualMs();
  EnterStartDateTime();
  EXPECT_EQ(4, BellCount());
  EXPECT_GE(VirtualMs() - before, 4 * 3000u);
  EXPECT_EQ(1992, State.CalcYear);
  EXPECT_EQ(1, State.LeapYearFlag);
  EXPECT_EQ(2, State.EnteredMonth);
  EXPECT_EQ(29, State.EnteredDay);
  // Day 60, plus 24 hours as one whole day, plus 59 minutes: about 61.041. EnteredDay stays 29, so
  // the day count alone carries the step into March.
  EXPECT_NEAR(60 + 1 + 59 / 1440.0, State.EnteredDayCount, 1e-12);
}

TEST_F(TimeEntry, ClockOffsetAcrossMidnight) {
  struct Case {
    // The first seven fields are the local clock and its offset in minutes, the rest the expected
    // UTC values.
    int y, mo, d, h, mi, s, offsetMinutes;
    double year;
    int month;
    double day;
    double hour;
    int utMinute;
    const char* text;
  };
  // UTC is local time minus the offset. In the first case 01:30 on 1 March less 120 minutes is
  // 23:30 on 29 February 1996; with -300, 23:30 becomes 04:30 the next day.
  const Case cases[] = {
      {1996, 3, 1, 1, 30, 0, 120, 1996, 2, 29, 23, 30, " 23.30.00"},
      {1996, 2, 28, 23, 30, 0, -300, 1996, 2, 29, 4, 30, " 04.30.00"},
      {1994, 1, 1, 0, 59, 7, 120, 1993, 12, 31, 22, 59, " 22.59.07"},
      {1993, 12, 31, 22, 0, 0, -180, 1994, 1, 1, 1, 0, " 01.00.00"},
      {2026, 5, 1, 1, 0, 0, 180, 2026, 4, 30, 22, 0, " 22.00.00"},
      {2026, 6, 21, 14, 0, 5, 120, 2026, 6, 21, 12, 0, " 12.00.05"},
      // Zones of half and three-quarter hours move the minute too.
      {2027, 1, 2, 16, 39, 33, 330, 2027, 1, 2, 11, 9, " 11.09.33"},
      {2027, 1, 1, 0, 10, 0, 345, 2026, 12, 31, 18, 25, " 18.25.00"},
      {2026, 12, 31, 21, 0, 0, -210, 2027, 1, 1, 0, 30, " 00.30.00"},
  };
  for (const auto& c : cases) {
    SetClock(c.y, c.mo, c.d, c.h, c.mi, c.s);
    // Set before the clock is read, because the readings are stored already shifted to UTC.
    State.UtcOffsetMinutes = static_cast<int16_t>(c.offsetMinutes);
    ReadClockDate();
    ReadClockTime();
    EXPECT_EQ(c.year, State.CalcYear) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(c.month, State.CalcMonth) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(c.day, State.CalcDay) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(c.hour, State.UtHour) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(c.utMinute, State.UtMinute);
    EXPECT_EQ(c.s, State.ClockSecond);
    // The seconds count too: 11.09.33 is 11 + 0.15 + 0.00917 = 11.15917 hours.
    EXPECT_NEAR(c.hour + c.utMinute / 60.0 + c.s / 3600.0, State.UtDecimalHours, 1e-12);
    EXPECT_EQ(c.text, std::string(State.ClockTimeText.c_str()));
    // The flag belongs to the UTC year, which differs from the local one when the shift crosses
    // New Year.
    EXPECT_EQ(LeapYearFlagOf(c.year), State.LeapYearFlag);
  }
}
