// Reads lines "lat lon year month day" (degrees north/east, a UT date) and
// writes the program's sunrise, solar noon and sunset for each, so that a
// script can hold them against a precise ephemeris:
//   lat lon year month day E  y m d hhmm  y m d hhmm  y m d hhmm
//   lat lon year month day P above|below
#include <cstdio>

#include "palloke/geodesy/angles.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/sun_event_times.h"

int main() {
  SetConstants();
  double lat = 0, lon = 0, year = 0, day = 0;
  int month = 0;
  while (std::scanf("%lf %lf %lf %d %lf", &lat, &lon, &year, &month, &day) == 5) {
    if (month < 1 || month > 12) {
      std::fprintf(stderr, "month %d is not 1..12\n", month);
      return 2;
    }
    State.Target = PositionAt(lat, NormalizeLongitude(lon));
    State.EventYear = year;
    State.EventMonth = static_cast<int16_t>(month);
    State.EventDay = day;
    State.EventDayNumber = DaysBeforeMonth[month] + day + (month > 2 ? LeapYearFlagOf(year) : 0);
    SunEventTimes times;
    ComputeSunEventTimes(times);
    std::printf("%.6f %.6f %.0f %d %.0f", lat, lon, year, month, day);
    if (!times.HasPosition) {
      std::printf(" N\n");
    } else if (!times.RisesAndSets) {
      std::printf(" P %s\n", times.AboveAllDay ? "above" : "below");
    } else {
      std::printf(" E");
      for (int i = 0; i < 3; ++i)
        std::printf("  %.0f %d %.0f %04.0f", times.Year[i], times.Month[i], times.Day[i], times.Hhmm[i]);
      std::printf("\n");
    }
  }
  return 0;
}
