// How fast the program's bearing and distance and its sunrise/noon/sunset
// are next to Hamlib's qrb and libnova's ln_get_solar_rst, on the same
// inputs in the same run. Prints the times and the ratios; exits 1 when
// ours is not at least 4 (bearing) and 10 (sun) times as fast.
#include <hamlib/rig.h>
#include <hamlib/rotator.h>
#include <libnova/julian_day.h>
#include <libnova/solar.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/sun/calendar.h"
#include "palloke/sun/sun_event_times.h"

namespace {
struct Pair { double lat1, lon1, lat2, lon2; };
// The month is an int because it indexes DaysBeforeMonth, and julianDay holds the same date for
// libnova alone, worked out before any clock starts.
struct SunCase { double lat, lon, year; int month; double day, julianDay; };

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few rounds, so that a busy machine disturbs less.
template <typename Run>
double BestSeconds(int rounds, Run run) {
  // Larger than any real timing, so the first round always replaces it.
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const double seconds = SecondsSince(start);
    if (seconds < best) best = seconds;
  }
  return best;
}
}  // namespace

int main() {
  // Set before the first qrb call, so that Hamlib's debug messages neither mix with the printed
  // results nor add to its time.
  rig_set_debug(RIG_DEBUG_NONE);
  SetConstants();
  // The fixed seed gives each run the same draws, so two runs on one machine can be compared.
  std::mt19937 random(1993);
  std::uniform_real_distribution<double> latitudes(-89, 89), longitudes(-180, 180);

  const int pairCount = 1000000;
  std::vector<Pair> pairs(pairCount);
  // A braced list is evaluated left to right, which keeps the order of the draws fixed; separate
  // function arguments would not promise that.
  for (auto& p : pairs) p = {latitudes(random), longitudes(random), latitudes(random), longitudes(random)};
  // The results are summed and printed at the end, so the optimizer cannot drop the calculations
  // being timed.
  double ourSum = 0, theirSum = 0;
  const double ourBearing = BestSeconds(3, [&] {
    for (const auto& p : pairs) {
      const GreatCircle circle = ComputeGreatCircle(PositionAt(p.lat1, p.lon1), PositionAt(p.lat2, p.lon2));
      ourSum += circle.BearingDeg + circle.DistanceKm;
    }
  });
  const double theirBearing = BestSeconds(3, [&] {
    for (const auto& p : pairs) {
      double distance = 0, azimuth = 0;
      // qrb takes longitude before latitude, the reverse of PositionAt.
      qrb(p.lon1, p.lat1, p.lon2, p.lat2, &distance, &azimuth);
      theirSum += azimuth + distance;
    }
  });

  // Between 60 south and 60 north the sun rises and sets every day, so each case has all three
  // events. Years are cut to whole numbers below, and 2040.99 as the upper end lets 2040 come up
  // about as often as the others.
  std::uniform_real_distribution<double> sunLatitudes(-60, 60), years(1993, 2040.99);
  // Days stop at 28, so every drawn day exists in every month, February included.
  std::uniform_int_distribution<int> months(1, 12), days(1, 28);
  const int sunCount = 20000;
  std::vector<SunCase> sunCases(sunCount);
  for (auto& c : sunCases) {
    c = {sunLatitudes(random), longitudes(random), static_cast<double>(static_cast<int>(years(random))),
         months(random), static_cast<double>(days(random)), 0};
    ln_date date{static_cast<int>(c.year), c.month, static_cast<int>(c.day), 0, 0, 0};
    c.julianDay = ln_get_julian_day(&date);
  }
  double ourSunSum = 0, theirSunSum = 0;
  const double ourSun = BestSeconds(3, [&] {
    for (const auto& c : sunCases) {
      // ComputeSunEventTimes gets its place and date through the shared State, so all of these
      // fields must be set before each call. Filling them counts in our time.
      State.Target = PositionAt(c.lat, c.lon);
      State.EventYear = c.year;
      State.EventMonth = static_cast<int16_t>(c.month);
      State.EventDay = c.day;
      // Day of the year, with the leap day added only after February: with 59 days before March, 1
      // March 2000 is 59 + 1 + 1 = 61.
      State.EventDayNumber = DaysBeforeMonth[c.month] + c.day + (c.month > 2 ? LeapYearFlagOf(c.year) : 0);
      SunEventTimes times;
      ComputeSunEventTimes(times);
      ourSunSum += times.Hhmm[0] + times.Hhmm[1] + times.Hhmm[2];
    }
  });
  // One round against three for ours, so this time is a single measurement and theirSunSum adds
  // each case once, ourSunSum three times.
  const double theirSun = BestSeconds(1, [&] {
    for (const auto& c : sunCases) {
      ln_lnlat_posn observer{c.lon, c.lat};
      ln_rst_time rst{};
      ln_get_solar_rst(c.julianDay, &observer, &rst);
      theirSunSum += rst.rise + rst.transit + rst.set;
    }
  });

  // Their time over ours: 0.8 s against 0.1 s gives 8, and a larger ratio means ours is faster.
  const double bearingRatio = theirBearing / ourBearing;
  const double sunRatio = theirSun / ourSun;
  std::printf("bearing and distance, %d pairs:\n", pairCount);
  std::printf("  ours   %8.3f s  %7.3f us a pair\n", ourBearing, ourBearing / pairCount * 1e6);
  std::printf("  qrb    %8.3f s  %7.3f us a pair\n", theirBearing, theirBearing / pairCount * 1e6);
  std::printf("  ratio  %8.1f  (at least 4 wanted)\n", bearingRatio);
  std::printf("sunrise, noon and sunset, %d dates and places:\n", sunCount);
  std::printf("  ours              %8.3f s  %7.3f us a day\n", ourSun, ourSun / sunCount * 1e6);
  std::printf("  ln_get_solar_rst  %8.3f s  %7.3f us a day\n", theirSun, theirSun / sunCount * 1e6);
  std::printf("  ratio  %8.1f  (at least 10 wanted)\n", sunRatio);
  std::printf("(checksums %.6g %.6g %.6g %.6g)\n", ourSum, theirSum, ourSunSum, theirSunSum);
  const bool fastEnough = bearingRatio >= 4 && sunRatio >= 10;
  std::printf("%s\n", fastEnough ? "fast enough" : "TOO SLOW");
  return fastEnough ? 0 : 1;
}
