// Locators, bearings and distances (short and long path) against Hamlib's
// locator, qrb and long-path functions, an independent implementation on a
// sphere of 111.2 km a degree (ours has 1/0.009 = 111.1 km a degree,
// 40 000 km round) that rounds its azimuths to whole degrees.
#include <gtest/gtest.h>
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <cmath>
#include <random>
#include <string>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/geodesy/locator.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"

namespace {
constexpr double kHamlibKmPerDegree = 111.2;
constexpr double kOurKmPerDegree = 1 / 0.009;

// Whether a coordinate lies on the edge of a subsquare, where either
// locator may be taken.
bool OnSubsquareEdge(double value, double subsquaresPerDegree) {
  return std::fabs(std::remainder(value * subsquaresPerDegree, 1.0)) < 1e-6;
}

class Hamlib : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_set_debug(RIG_DEBUG_NONE);
    SetConstants();
  }
};

double AngleApart(double a, double b) {
  double d = std::fabs(a - b);
  while (d > 360) d -= 360;
  return d > 180 ? 360 - d : d;
}
}  // namespace

TEST_F(Hamlib, LocatorsOfAGridOfPositions) {
  int compared = 0;
  for (double lat = -89.9; lat < 90; lat += 0.73) {
    for (double lon = -179.9; lon < 180; lon += 1.37) {
      if (OnSubsquareEdge(lat, 24) || OnSubsquareEdge(lon, 12)) continue;
      const ShortString<6> ours = LocatorOf(lat, lon);
      char theirs[16] = {};
      ASSERT_EQ(RIG_OK, longlat2locator(lon, lat, theirs, 3));
      ASSERT_EQ(std::string(theirs), std::string(ours.c_str())) << lat << " " << lon;
      double theirLon = 0, theirLat = 0;
      ASSERT_EQ(RIG_OK, locator2longlat(&theirLon, &theirLat, ours.c_str()));
      const LatLonDeg centre = PositionOfLocator(ours.c_str());
      EXPECT_NEAR(theirLat, centre.LatDeg, 1e-9) << ours.c_str();
      EXPECT_NEAR(theirLon, centre.LonDeg, 1e-9) << ours.c_str();
      ++compared;
    }
  }
  EXPECT_GT(compared, 55000);
}

TEST_F(Hamlib, BearingsAndDistancesOfRandomPairs) {
  std::mt19937 random(20261222);
  std::uniform_real_distribution<double> latitudes(-89.5, 89.5), longitudes(-180, 180);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const double lat1 = latitudes(random), lon1 = longitudes(random);
    const double lat2 = latitudes(random), lon2 = longitudes(random);
    const GreatCircle circle = ComputeGreatCircle(PositionAt(lat1, lon1), PositionAt(lat2, lon2));
    ASSERT_FALSE(circle.SamePlace() || circle.Antipode());
    double distance = 0, azimuth = 0;
    ASSERT_EQ(RIG_OK, qrb(lon1, lat1, lon2, lat2, &distance, &azimuth));
    // Short and near-antipodal pairs meet the clamping of the arc functions.
    if (circle.DistanceKm < 20 || circle.DistanceKm > 19980) continue;
    EXPECT_NEAR(distance, circle.DistanceKm * kHamlibKmPerDegree / kOurKmPerDegree, 0.01)
        << lat1 << " " << lon1 << " -> " << lat2 << " " << lon2;
    EXPECT_LE(AngleApart(azimuth, circle.BearingDeg), 0.5 + 1e-6)
        << lat1 << " " << lon1 << " -> " << lat2 << " " << lon2;
    // The long path: each the whole circle less the short one, on its own sphere.
    const LongPath& ours = circle.Long;
    EXPECT_NEAR(distance_long_path(distance), ours.DistanceKm * kHamlibKmPerDegree / kOurKmPerDegree, 0.02)
        << lat1 << " " << lon1 << " -> " << lat2 << " " << lon2;
    EXPECT_LE(AngleApart(azimuth_long_path(azimuth), ours.BearingDeg), 0.5 + 1e-6)
        << lat1 << " " << lon1 << " -> " << lat2 << " " << lon2;
    ++compared;
  }
  EXPECT_GT(compared, 19000);
}

TEST_F(Hamlib, HelsinkiNewYork) {
  const GreatCircle circle = ComputeGreatCircle(PositionAt(60.17, 24.94), PositionAt(40.71, -74.01));
  double distance = 0, azimuth = 0;
  ASSERT_EQ(RIG_OK, qrb(24.94, 60.17, -74.01, 40.71, &distance, &azimuth));
  EXPECT_EQ(6619, std::lround(distance));
  EXPECT_EQ(6614, std::lround(circle.DistanceKm));
  EXPECT_EQ(300, std::lround(azimuth));
  EXPECT_NEAR(299.7, circle.BearingDeg, 0.05);
  const LongPath& ours = circle.Long;
  EXPECT_EQ(33386, std::lround(ours.DistanceKm));
  EXPECT_EQ(33413, std::lround(distance_long_path(distance)));
  EXPECT_NEAR(119.7, ours.BearingDeg, 0.05);
  EXPECT_EQ(120, std::lround(azimuth_long_path(azimuth)));
}
