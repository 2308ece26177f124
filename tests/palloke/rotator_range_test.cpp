// The azimuth each bearing is commanded as, from where the antenna stands,
// on the rotators' real ranges.
#include "palloke/rotator/rotator_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

struct RangeCase {
  double MinDeg, MaxDeg, StandsAtDeg, BearingDeg, CommandDeg;
};

TEST(RotatorRange, CommandAzimuths) {
  const RangeCase cases[] = {
      // 0..360: the bearing itself, whatever the way round.
      {0, 360, 350, 10, 10},
      {0, 360, 10, 350, 350},
      {0, 360, 180, 360, 0},
      // 0..450: the overlap saves the long way back.
      {0, 450, 350, 10, 370},
      {0, 450, 100, 10, 10},
      {0, 450, 420, 80, 440},
      {0, 450, 420, 100, 100},
      // -180..180, the stop in the south: 200 is -160.
      {-180, 180, 0, 200, -160},
      {-180, 180, 170, 190, -170},
      {-180, 180, 0, 180, -180},
      {-180, 180, 100, 180, 180},
      // Hamlib's dummy, -180..450: the nearest of up to three azimuths.
      {-180, 450, 350, 10, 370},
      {-180, 450, 0, 200, -160},
      {-180, 450, 250, 200, 200},
      {-180, 450, kUnknown, 10, 10},
      {0, 360, kUnknown, 360, 360},  // the card's range: a bearing within it is sent as it is
      // Bearings given out of 0..360 are the same bearings.
      {0, 450, 350, 370, 370},
      {0, 450, 350, -350, 370},
      // A dead sector (0..300): the nearer end.
      {0, 300, 100, 320, 300},
      {0, 300, 100, 340, 0},
      {0, 300, 100, 330, 0},
      {0, 300, 250, 330, 300},
      // Without a known position the lowest azimuth.
      {-180, 180, kUnknown, 200, -160},
      {0, 450, kUnknown, 10, 10},
  };
  for (const RangeCase& c : cases) {
    const double command = CommandAzimuthDeg(c.BearingDeg, c.StandsAtDeg, {c.MinDeg, c.MaxDeg});
    EXPECT_NEAR(command, c.CommandDeg, 1e-9)
        << c.MinDeg << ".." << c.MaxDeg << " at " << c.StandsAtDeg << " to " << c.BearingDeg;
  }
}

TEST(RotatorRange, NeverOutsideTheRange) {
  const RotatorRange ranges[] = {{0, 360}, {0, 450}, {-180, 180}, {-180, 450}, {0, 300}, {90, 100}, {-360, 360}};
  for (const RotatorRange& range : ranges) {
    for (double standsAt = -400; standsAt <= 800; standsAt += 37.3) {
      for (double bearing = -720; bearing <= 720; bearing += 7.7) {
        const double command = CommandAzimuthDeg(bearing, standsAt, range);
        ASSERT_TRUE(command >= range.MinAzimuthDeg && command <= range.MaxAzimuthDeg)
            << range.MinAzimuthDeg << ".." << range.MaxAzimuthDeg << " at " << standsAt << " to " << bearing << ": "
            << command;
        const double either = CommandAzimuthEitherEndDeg(bearing, standsAt, range);
        ASSERT_TRUE(either >= range.MinAzimuthDeg && either <= range.MaxAzimuthDeg);
      }
    }
  }
}

TEST(RotatorRange, EitherEndOfABidirectionalBeam) {
  const RangeCase cases[] = {
      {0, 360, 100, 300, 120},  // the back of the beam is 60 degrees away, the front 160
      {0, 360, 100, 170, 170},  // the front is nearer
      {0, 450, 350, 190, 370},  // the back, over the overlap
      {0, 300, 100, 330, 150},  // the front lies in the dead sector: the back end
  };
  for (const RangeCase& c : cases) {
    EXPECT_NEAR(CommandAzimuthEitherEndDeg(c.BearingDeg, c.StandsAtDeg, {c.MinDeg, c.MaxDeg}), c.CommandDeg, 1e-9)
        << c.MinDeg << ".." << c.MaxDeg << " at " << c.StandsAtDeg << " to " << c.BearingDeg;
  }
}

TEST(RotatorRange, RangeSettings) {
  struct {
    const char* Text;
    bool Taken;
    double MinDeg, MaxDeg;
  } const cases[] = {
      {"-180:180", true, -180, 180},
      {"0:450", true, 0, 450},
      {"0.5:359.5", true, 0.5, 359.5},
      {"-180:450", true, -180, 450},
      {"180:-180", false, 0, 0},
      {"0:0", false, 0, 0},
      {"0", false, 0, 0},
      {":360", false, 0, 0},
      {"0:", false, 0, 0},
      {"0:360x", false, 0, 0},
      {"nan:360", false, 0, 0},
      {"0:inf", false, 0, 0},
      {"-400:0", false, 0, 0},
      {"0:800", false, 0, 0},
      {"-360:720", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    RotatorRange range{1, 2};
    EXPECT_EQ(ParseAzimuthRange(c.Text, range), c.Taken) << c.Text;
    if (c.Taken) {
      EXPECT_EQ(range.MinAzimuthDeg, c.MinDeg) << c.Text;
      EXPECT_EQ(range.MaxAzimuthDeg, c.MaxDeg) << c.Text;
    } else {
      EXPECT_EQ(range.MinAzimuthDeg, 1) << "a refused setting changed the range: " << c.Text;
    }
  }
}

}  // namespace
