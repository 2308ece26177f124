// The great circle of a logger's heading from the station, on the map.
#include <gtest/gtest.h>

#include <cmath>

#include "palloke/geodesy/angles.h"
#include "palloke/map/heading_line.h"
#include "palloke/map/map_choice.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "tests/palloke/map_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

int CountInk() {
  int n = 0;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x) n += GetPixel(x, y) == 10;
  return n;
}

// The dot's position on the map, degrees.
GeoDegrees DegreesOfDot(int i) {
  const GeoPoint point = *MapProjectionInUse().PositionAt(HeadingLineDots()[i]);
  return {point.LatRad * 180 / M_PI, point.LonRad * 180 / M_PI};
}

TEST(HeadingLine, FollowsTheGreatCircleOfTheHeading) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Station = PositionAt(60, 25);

  // Due east from 60 N: the circle bends south to the equator 90 degrees on
  // and reaches the antipode's latitude, 60 S, at the far end.
  DrawHeadingLine(90);
  const DotTrace& dots = HeadingLineDots();
  ASSERT_GT(dots.Count(), 100);
  EXPECT_EQ(dots.Count(), CountInk());
  const GeoDegrees first = DegreesOfDot(0);
  EXPECT_NEAR(60, first.Lat, 1);
  EXPECT_NEAR(27, first.Lon, 1);
  double lowest = 90;
  for (int i = 0; i < dots.Count(); ++i) lowest = std::min(lowest, DegreesOfDot(i).Lat);
  EXPECT_NEAR(-60, lowest, 1.5);

  // A new heading takes the old line away; erasing leaves the map as it was.
  DrawHeadingLine(0);
  EXPECT_EQ(HeadingLineDots().Count(), CountInk());
  for (int i = 0; i < HeadingLineDots().Count(); ++i) {
    const GeoDegrees at = DegreesOfDot(i);
    // Over the pole (beyond the map's 75 degrees, not drawn) and down the
    // opposite meridian.
    EXPECT_TRUE(std::fabs(at.Lon - 25) < 0.5 || std::fabs(at.Lon + 155) < 0.5) << at.Lon;
  }
  EraseHeadingLine();
  EXPECT_EQ(0, CountInk());
  EXPECT_EQ(0, HeadingLineDots().Count());
  DrawHeadingLine(std::nan(""));
  EXPECT_EQ(0, CountInk());
}

TEST(HeadingLine, IsARayFromTheCentreOfTheAzimuthalMap) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Station = PositionAt(60, 25);
  State.MapView = MapViewKind::kAzimuthal;
  UseMapProjection(MakeMapProjection(MapViewKind::kAzimuthal, MapFitInUse()));
  const MapPixel centre = MapProjectionInUse().PixelOfDegrees({60, 25});
  for (const double heading : {45.0, 200.0}) {
    DrawHeadingLine(heading);
    ASSERT_GT(HeadingLineDots().Count(), 50) << heading;
    for (int i = 0; i < HeadingLineDots().Count(); ++i) {
      const MapPixel& dot = HeadingLineDots()[i];
      const double dx = dot.X - centre.X, dy = centre.Y - dot.Y;
      if (std::hypot(dx, dy) < 20) continue;  // next to the centre a pixel is many degrees
      const double angle = std::fmod(std::atan2(dx, dy) * 180 / M_PI + 360, 360);
      EXPECT_NEAR(heading, angle, 2) << heading << " dot " << i;
    }
  }
  EraseHeadingLine();
  EXPECT_EQ(0, CountInk());
  State.MapView = MapViewKind::kWorld;
  UseMapProjection(MakeMapProjection(MapViewKind::kWorld, MapFitInUse()));
}

}  // namespace
