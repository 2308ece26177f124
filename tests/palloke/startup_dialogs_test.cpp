/*
 * Drives the start-up dialogs with queued keys and checks what they leave in the global State, on
 * the text screen and in the bell count. Keys must be queued before a dialog is called, and a
 * refused answer needs a valid one queued behind it so that the dialog can end. The adapter tests
 * follow the detected adapter and the start option through to the map projection. The clock offset
 * tests cover typed offsets and the one taken from the machine's time zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/shell/startup_dialogs.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

namespace {

// State is replaced before SetConstants runs, since the replacement would wipe the constants. The
// option is in place before the dialog under test reads it.
void FreshState(const char* option) {
  ResetHeadlessPc();
  State = ProgramState{};
  if (*option) State.StartOption.Assign(option);
  SetConstants();
}

}  // namespace

TEST(DetectAdapter, LayoutAndScaleFromAdapterAndOption) {
  // An empty line2 means that the dialog prints one line and its pause moves up a row.
  struct Case {
    Adapter adapter;
    const char* option;
    int driver;
    MapAdapterKind fit;
    int scale;
    int offset;
    // Equals offset + 100 * scale in these cases: 0 + 100 * 2 = 200 for VGA, 20 + 100 * 1 = 120
    // for EGA with option L.
    double equatorY;
    const char* line1; const char* line2;
  };
  const Case cases[] = {
      {Adapter::Vga, "", 9, MapAdapterKind::kVga, 2, 0, 200, "Ohjelma on todennut mikron grafiikan olevan VGA", ""},
      {Adapter::Vga, "L", 9, MapAdapterKind::kVga, 2, 0, 200, "Ohjelma on todennut mikron grafiikan olevan VGA", ""},
      {Adapter::Ega, "", 3, MapAdapterKind::kEga, 2, 0, 200, "Ohjelma on todennut mikron grafiikan olevan EGA",
       "Karttakuvio pitkä Y-suunnassa"},
      {Adapter::Ega, "R", 3, MapAdapterKind::kEga, 2, 0, 200, "Ohjelma on todennut mikron grafiikan olevan EGA",
       "Karttakuvio pitkä Y-suunnassa"},
      {Adapter::Ega, "L", 3, MapAdapterKind::kEga, 1, 20, 120, "Ohjelma on todennut mikron grafiikan olevan EGA",
       "Karttakuvio lyhyt Y-suunnassa"},
      {Adapter::Cga, "", 1, MapAdapterKind::kCga, 1, 0, 100, "Ohjelma on todennut mikron grafiikan olevan CGA", ""},
  };
  for (const auto& c : cases) {
    FreshState(c.option);
    Pc.DetectedAdapter = c.adapter;
    // One key for the one pause; the check for an empty queue below shows that it was taken.
    QueueKeys("x");
    DetectAdapter();
    EXPECT_EQ(c.driver, State.GraphDriver);
    const MapAdapterFit& fit = MapFitInUse();
    EXPECT_EQ(c.fit, fit.Adapter);
    EXPECT_EQ(c.scale, fit.RowsPerDegree);
    EXPECT_EQ(c.offset, fit.TopRow);
    EXPECT_EQ(c.scale, MapProjectionInUse().MarkRowStep());
    // The equator's row, and a degree of latitude the fit's rows.
    EXPECT_EQ(c.equatorY, MapProjectionInUse().PixelOfDegrees({0, 0}).Y);
    // PixelOf takes radians, PixelOfDegrees degrees. Y grows downwards, so 10 degrees north lies
    // 20 rows higher at scale 2: 200 becomes 180.
    EXPECT_EQ(c.equatorY - 10 * c.scale, MapProjectionInUse().PixelOf({10 / State.DegreesPerRadian, 0}).Y);
    EXPECT_EQ(std::string(c.line1), TextAt(1, 8, 47));
    EXPECT_EQ(0x0E, AttributeAt(1, 8));
    const int pauseRow = *c.line2 ? 10 : 9;
    if (*c.line2) {
      EXPECT_EQ(std::string(c.line2), TextAt(1, 9, 29));
    }
    EXPECT_EQ("VÄLI", TextAt(76, pauseRow, 4));
    EXPECT_EQ(0x0D, AttributeAt(76, pauseRow));
    EXPECT_TRUE(Pc.KeyQueue.empty());
  }
}

TEST(DetectAdapter, UnusableAdapterEndsWithItsMessage) {
  FreshState("");
  Pc.DetectedAdapter = Adapter::None;
  // The block runs in a child process. If DetectAdapter returned, exit code 9 would fail the test,
  // which wants code 0.
  EXPECT_EXIT(
      {
        DetectAdapter();
        std::exit(9);
      },
      testing::ExitedWithCode(0), "");
}

TEST(ChooseMapColour, KeepsTenOnNoAndReadsANumberOnYes) {
  FreshState("");
  QueueKeys("xE");
  ChooseMapColour();
  EXPECT_EQ(10, State.MapColour);
  EXPECT_EQ(0x0E, CurrentTextAttribute());

  FreshState("");
  // A small k also means yes, and the letter after the digits does not spoil the number.
  QueueKeys("k13x{Enter}");
  ChooseMapColour();
  EXPECT_EQ(13, State.MapColour);
  EXPECT_EQ(std::string(80, ' '), RowText(13));  // cleared at the end

  // Text without a number is asked again; an empty answer keeps 10.
  FreshState("");
  QueueKeys("Kabc{Enter}{Enter}");
  ChooseMapColour();
  EXPECT_EQ(10, State.MapColour);
  EXPECT_EQ(1, BellCount());

  // A number outside the table is refused and asked again on the same row:
  // the map would keep only its low bits, and no mark could be taken back.
  FreshState("");
  QueueKeys("K99{Enter}-1{Enter}12{Enter}");
  ChooseMapColour();
  EXPECT_EQ(12, State.MapColour);
  EXPECT_EQ(2, BellCount());
}

TEST(EnterClockOffset, RefusesOffsetsOutsideTheZones) {
  FreshState("");
  // The limits are -12 and +14 hours, both included: 15 and -13 ring the bell once each, then -12
  // is stored as -720 minutes.
  QueueKeys("15{Enter}-13{Enter}-12{Enter}");
  EnterClockOffset();
  EXPECT_EQ(-12 * 60, State.UtcOffsetMinutes);
  EXPECT_EQ(2, BellCount());
  EXPECT_EQ("Tietokoneen kellon on oltava paikallisessa ajassa ", TextAt(3, 10, 50));
  EXPECT_EQ("Huomaa erotuksen etumerkki (+ tai -)", TextAt(3, 12, 36));
  EXPECT_EQ("Erotus (Paikallinen aika - UTC) tuntia ?  -12", TextAt(3, 14, 45));

  FreshState("");
  QueueKeys("+14{Enter}");
  EnterClockOffset();
  EXPECT_EQ(14 * 60, State.UtcOffsetMinutes);
  EXPECT_EQ(0, BellCount());
}

TEST(EnterClockOffset, TakesHalfAndQuarterHours) {
  // The sign covers the minutes too: -3:30 is -(180 + 30) = -210, and -0:30 stays negative
  // although its hour is zero. Decimals are parts of an hour, so 5.75 is 300 + 45 = 345.
  const struct {
    const char* Typed;
    int Minutes;
  } cases[] = {{"5.5", 330},  {"5:30", 330},   {"-3.5", -210}, {"-3:30", -210}, {"5.75", 345},
               {"5:45", 345}, {" +5,5 ", 330}, {"-0:30", -30}, {"12:45", 765},  {"-9.5", -570}};
  for (const auto& c : cases) {
    FreshState("");
    QueueKeys(std::string(c.Typed) + "{Enter}");
    EnterClockOffset();
    EXPECT_EQ(c.Minutes, State.UtcOffsetMinutes) << c.Typed;
    EXPECT_EQ(0, BellCount()) << c.Typed;
  }
  // Not an offset: wiped with the bell and typed again.
  for (const char* typed : {"5:60", "5:3", "5:30:00", "5.5.5", "x", "5h", ":30", "14:30", "-12.5"}) {
    FreshState("");
    // The 2 ends the dialog with 120 minutes after one bell. 14:30 is 870 minutes, above the limit
    // of 840, and -12.5 is -750, below -720.
    QueueKeys(std::string(typed) + "{Enter}2{Enter}");
    EnterClockOffset();
    EXPECT_EQ(120, State.UtcOffsetMinutes) << typed;
    EXPECT_EQ(1, BellCount()) << typed;
  }
}

TEST(EnterClockOffset, AnEmptyAnswerTakesTheMachinesOffsetAsIfTyped) {
  // The value is copied because setenv may overwrite what getenv points to. Later the pointer only
  // tells whether TZ was set at all.
  const char* savedZone = std::getenv("TZ");
  const std::string saved = savedZone ? savedZone : "";
  // Zones written out in the POSIX form, so no zone database is needed;
  // the clock stands in June (summer time).
  const struct {
    const char* Zone;
    int Minutes;
    const char* Shown;
  } cases[] = {{"EET-2EEST,M3.5.0/3,M10.5.0/4", 180, "3"},
               {"EST5EDT,M3.2.0,M11.1.0", -240, "-4"},
               {"UTC0", 0, "0"},
               {"NST3:30NDT,M3.2.0,M11.1.0", -150, "-2:30"},
               {"IST-5:30", 330, "5:30"},
               {"NPT-5:45", 345, "5:45"}};
  for (const auto& c : cases) {
    setenv("TZ", c.Zone, 1);
    tzset();
    FreshState("");
    QueueKeys("{Enter}");
    EnterClockOffset();
    EXPECT_EQ(c.Minutes, State.UtcOffsetMinutes) << c.Zone;
    // The closing blank shows that the answer ends there, so a 3 cannot be the start of 3:30.
    const std::string shown = "Erotus (Paikallinen aika - UTC) tuntia ?  " + std::string(c.Shown) + " ";
    EXPECT_EQ(shown, TextAt(3, 14, static_cast<int>(shown.size()))) << c.Zone;
  }
  // Later tests in this process must find the zone as it was. An unset TZ is not the same as an
  // empty one, so the two are restored differently.
  if (savedZone) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}
