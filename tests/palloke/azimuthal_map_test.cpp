#include <gtest/gtest.h>

#include <cmath>

#include "common/math_constants.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/azimuthal_equidistant.h"
#include "palloke/map/azimuthal_figure.h"
#include "palloke/map/azimuthal_map_projection.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/map_choice.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "palloke/sun/sun_overlay.h"
#include "tests/palloke/map_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

constexpr double kRad = kPi / 180;
constexpr int kInk = 10, kPaper = 0, kFrame = 12;

// The map of `view` on the adapter, the station at `lat`, 25 E.
void UseMap(Adapter adapter, MapViewKind view, double lat = 60) {
  SetUpMapLayout(adapter);
  State.Station = PositionAt(lat, 25);
  State.MapView = view;
  UseMapProjection(MakeMapProjection(view, MapFitInUse()));
}

// The tall map's colours on VGA, the station at 60 N 25 E, one run of land
// round it (60 N, 5..35 E) and the azimuthal map drawn.
void DrawAzimuthalFixture(Adapter adapter = Adapter::Vga) {
  UseMap(adapter, MapViewKind::kAzimuthal);
  WriteFixtureMap({{40, 328, 376}});
  LoadAndDrawMap();
}

bool AnyPixelOf(int colour, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (GetPixel(x, y) == colour) return true;
  return false;
}

}  // namespace

TEST(AzimuthalDisc, LargestRoundDiscOfEachAdapter) {
  struct Case {
    int width, height, cellRows;
    double cx, cy, rx, ry;
  };
  // Between text row 3 and row 23, 12 pixels left for the bearing numbers;
  // EGA's and CGA's pixels are 480/350 and 480/200 times as tall as wide.
  const Case cases[] = {{640, 480, 16, 320, 200, 140, 140},
                        {640, 350, 14, 320, 175, 121 * 480.0 / 350, 121},
                        {640, 200, 8, 320, 100, 64 * 2.4, 64}};
  for (const auto& c : cases) {
    const DiscFit disc = FitDisc(c.width, c.height, c.cellRows);
    EXPECT_DOUBLE_EQ(c.cx, disc.CentreX) << c.height;
    EXPECT_DOUBLE_EQ(c.cy, disc.CentreY) << c.height;
    EXPECT_NEAR(c.rx, disc.RadiusX, 1e-9) << c.height;
    EXPECT_DOUBLE_EQ(c.ry, disc.RadiusY) << c.height;
  }
}

TEST(AzimuthalProjection, BearingsAndDistancesOfThePlane) {
  const AzimuthalEquidistant map(60 * kRad, 25 * kRad, FitDisc(640, 480, 16));
  struct Case {
    double east, north, lat, lon;
  };
  // Straight north from 60 N runs over the pole: 12 000 km is 108 degrees.
  const Case cases[] = {
      {0, 12000, 180 - 60 - 108, 25 - 180}, {0, -6660, 60 - 6660 * 0.009, 25}, {0, 0, 60, 25}, {0, 10000 / 3.0, 90, 0}};
  for (const auto& c : cases) {
    double lat = 0, lon = 0;
    map.PositionOf({c.east, c.north}, lat, lon);
    EXPECT_NEAR(c.lat, lat / kRad, 1e-9) << c.east << " " << c.north;
    if (std::fabs(c.lat) < 89.99) EXPECT_NEAR(c.lon, lon / kRad, 1e-9) << c.east << " " << c.north;
  }
  // The antipode has no bearing: the top of the rim.
  const PlanePointKm antipode = map.PlaneOf(-60 * kRad, -155 * kRad);
  EXPECT_NEAR(0, antipode.EastKm, 1e-9);
  EXPECT_NEAR(kAntipodeDistanceKm, antipode.NorthKm, 1e-9);
  // A hair east of it is reached going west, on the rim.
  const PlanePointKm near = map.PlaneOf(-60 * kRad, -154.99 * kRad);
  EXPECT_NEAR(kAntipodeDistanceKm, PlaneDistanceKm(near), 1);
  EXPECT_LT(near.EastKm, -19990);
}

TEST(AzimuthalFigure, LandSeaRimRingsSpokesAndNumbers) {
  DrawAzimuthalFixture();
  ExpectPixels({
      {320, 200, kInk, "the station's own land at the centre"},
      {324, 200, kInk, "the run goes on east of it (a pixel is 143 km)"},
      {327, 200, kPaper, "and ends 830 km east"},
      {322, 150, kPaper, "the sea north of it"},
      {320, 60, kInk, "the rim at the top"},
      {460, 200, kInk, "the rim at 90 degrees"},
      {320, 340, kInk, "the rim at the bottom"},
      {320, 165, kInk, "the 5000 km ring straight north, flipped on the sea"},
      {320, 130, kInk, "the 10000 km ring, where the spoke has a dot too"},
      {320, 95, kInk, "the 15000 km ring"},
      {320, 90, kInk, "a spoke's dot (0 degrees)"},
      {321, 91, kPaper, "between the spoke's dots"},
      {5, 470, kPaper, "outside the disc"},
      {630, 100, kPaper, "outside the disc"},
  });
  EXPECT_TRUE(AnyPixelOf(kFrame, 312, 49, 328, 57)) << "the 0 above the rim";
  EXPECT_TRUE(AnyPixelOf(kFrame, 463, 196, 480, 204)) << "the 90 right of the rim";
  EXPECT_TRUE(AnyPixelOf(kInk, 323, 237, 355, 245)) << "the 5000 beside the 180 spoke";
  EXPECT_EQ(kPaper, GetPixel(322, 236)) << "on its box of paper";
  EXPECT_FALSE(AnyPixelOf(kInk, 0, 0, 639, 47)) << "the prompt rows stay clear";
  EXPECT_TRUE(AnyPixelOf(kFrame, 504, 52, 630, 80)) << "the antipode's lines at the top right";
}

TEST(AzimuthalFigure, StationCrossAtTheCentreAtEveryLatitude) {
  for (double lat : {60.0, 89.5, -89.5, 0.0}) {
    UseMap(Adapter::Vga, MapViewKind::kAzimuthal, lat);
    WriteFixtureMap({});
    LoadAndDrawMap();
    DrawStationMark();
    EXPECT_TRUE(State.StationMarkShown) << lat;
    ExpectPixels({{317, 200, kFrame, "left arm"}, {324, 200, kFrame, "right arm"}, {320, 198, kFrame, "upper arm"}});
  }
}

TEST(AzimuthalFigure, RoundOnEga) {
  DrawAzimuthalFixture(Adapter::Ega);
  const DiscFit disc = dynamic_cast<const AzimuthalMapProjection&>(MapProjectionInUse()).Plane().Disc();
  // As wide across on the monitor as it is high.
  EXPECT_NEAR(disc.RadiusX, disc.RadiusY * 480 / 350.0, 1e-9);
  ExpectPixels({{320, 54, kInk, "rim at the top"}, {486, 175, kInk, "rim at 90 degrees"}});
}

TEST(MapRuns, ClippedToTheScreenAlike) {
  // A run of the format's whole range draws what the screen's width does,
  // on the world map and on the azimuthal map.
  for (MapViewKind view : {MapViewKind::kWorld, MapViewKind::kAzimuthal}) {
    UseMap(Adapter::Vga, view);
    WriteFixtureMap({{40, -32768, 32767}, {60, 32767, -32768}, {-5, 0, 100}, {32767, 5, 6}});
    LoadAndDrawMap();
    const uint64_t extremes = FramebufferChecksum();
    UseMap(Adapter::Vga, view);
    WriteFixtureMap({{40, 0, 639}, {60, 639, 0}});
    LoadAndDrawMap();
    EXPECT_EQ(FramebufferChecksum(), extremes) << static_cast<int>(view);
  }
}

TEST(MapSwitch, KeyADrawsTheOtherMapWithTheOverlays) {
  UseMap(Adapter::Vga, MapViewKind::kWorld);
  WriteFixtureMap({{40, 328, 376}});
  LoadAndDrawMap();
  DrawStationMark();
  const uint64_t world = FramebufferChecksum();
  SwitchMap();
  EXPECT_EQ(MapViewKind::kAzimuthal, State.MapView);
  EXPECT_EQ(kInk, GetPixel(320, 60)) << "the rim";
  EXPECT_EQ(kFrame, GetPixel(317, 200)) << "the station cross at the centre";
  SwitchMap();
  EXPECT_EQ(MapViewKind::kWorld, State.MapView);
  EXPECT_EQ(world, FramebufferChecksum()) << "the world map as it was";
}

TEST(MapSetting, WorldAzimuthalOrRefused) {
  struct Case {
    const char* value;
    bool taken;
    MapViewKind view;
  };
  const Case cases[] = {{nullptr, true, MapViewKind::kWorld},      {"", true, MapViewKind::kWorld},
                        {"world", true, MapViewKind::kWorld},      {"azimuthal", true, MapViewKind::kAzimuthal},
                        {"Azimuthal", false, MapViewKind::kWorld}, {"polar", false, MapViewKind::kWorld}};
  for (const auto& c : cases) {
    if (c.value) setenv("PALLOKE_MAP", c.value, 1);
    else unsetenv("PALLOKE_MAP");
    if (c.taken) EXPECT_EQ(c.view, MapViewFromSettings()) << (c.value ? c.value : "unset");
    else
      EXPECT_EXIT(MapViewFromSettings(), testing::ExitedWithCode(2), "PALLOKE_MAP: '.*' is not world or azimuthal")
          << c.value;
  }
  unsetenv("PALLOKE_MAP");
}

TEST(AzimuthalOverlays, DayNightLineIsAClosedCurveAndPathsComeOffAgain) {
  UseMap(Adapter::Vga, MapViewKind::kAzimuthal);
  UseShippedData();
  LoadAndDrawMap();
  const uint64_t bare = FramebufferChecksum();
  SetSunPosition(23.44, 0);
  DrawSunOverlay();
  const auto& line = TerminatorDots().All();
  ASSERT_GT(line.size(), 400u);
  // Joined up: each dot touches the one before it, but where the curve
  // runs round the back of the disc.
  int gaps = 0;
  for (size_t i = 1; i < line.size(); ++i)
    if (std::abs(line[i].X - line[i - 1].X) > 1 || std::abs(line[i].Y - line[i - 1].Y) > 1) ++gaps;
  EXPECT_LE(gaps, 2);
  EraseSunOverlay();
  EXPECT_EQ(bare, FramebufferChecksum()) << "the sun's X and line flipped back";
  // A path over the pole with its long path, drawn and erased.
  State.Target = PositionAt(35.7, 139.7);
  State.Course = ComputeGreatCircle(State.Station, State.Target);
  DrawGreatCirclePath();
  EXPECT_GT(GreatCirclePathDots().Count(), 60) << "the short path and the long one";
  EraseMapPath();
  EXPECT_EQ(bare, FramebufferChecksum()) << "both paths flipped back";
}

TEST(AzimuthalTexts, ReadoutCornerLeavesTheDiscFree) {
  // The readout (16 cells wide from its column; the long-path line 25 and
  // the antenna's mark 2) stands where the disc is not, on every adapter:
  // that corner covers no land at all.
  for (Adapter adapter : {Adapter::Vga, Adapter::Ega, Adapter::Cga}) {
    UseMap(adapter, MapViewKind::kAzimuthal);
    const MapProjection& projection = MapProjectionInUse();
    const MapTextPlaces places = projection.TextPlaces();
    WriteFixtureMap({});
    LoadAndDrawMap();
    const int cell = CellHeight();
    for (int line = 0; line <= 5; ++line) {
      const int cells = line == 5 ? 27 : 16, row = places.ReadoutRow + line;
      for (int y = (row - 1) * cell; y < row * cell; ++y)
        for (int x = (places.ReadoutColumn - 1) * 8; x < (places.ReadoutColumn - 1 + cells) * 8; ++x)
          EXPECT_FALSE(projection.PositionAt({static_cast<int16_t>(x), static_cast<int16_t>(y)}).has_value())
              << static_cast<int>(adapter) << ": readout line " << line << " on the disc at " << x << ", " << y;
    }
  }
}
