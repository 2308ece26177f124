// The marks drawn over the map: station cross, target X, great-circle path
// and the sun overlay; drawing and removing them restores the map.
#include <gtest/gtest.h>

#include <cmath>

#include "common/cp437.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "palloke/sun/sun_overlay.h"
#include "tests/palloke/map_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// Whether the pixel lies in the character cells of the target readout
// (columns 6-21, rows 17-21), whose text is drawn over the map.
bool InReadout(int x, int y) {
  const int column = x / 8 + 1, row = y / CellHeight() + 1;
  return column >= 6 && column <= 21 && row >= 17 && row <= 21;
}

// Pixels of a colour outside any character cell that holds text.
int CountPixels(int colour) {
  int n = 0;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x)
      if (TextFreeAt(x, y)) n += GetPixel(x, y) == colour;
  return n;
}

const DotTrace& Path() { return GreatCirclePathDots(); }

double LatOfPathPoint(int i) { return MapProjectionInUse().PositionAt(Path()[i])->LatRad * State.DegreesPerRadian; }

// Pixels that held ink or paper are back; a pixel of the tall map's frame
// colour may have turned to paper, as the flips say.
void ExpectRestored(const std::vector<uint8_t>& before, const std::string& what) {
  const std::vector<uint8_t> after = FramebufferCopy();
  ASSERT_EQ(before.size(), after.size());
  int wrong = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    if (InReadout(static_cast<int>(i % (GetMaxX() + 1)), static_cast<int>(i / (GetMaxX() + 1)))) continue;
    const bool same = before[i] == after[i];
    const bool frameToPaper = MapFitInUse().FrameColour == 12 && before[i] == 12 && after[i] == 0;
    if (!same && !frameToPaper) ++wrong;
  }
  EXPECT_EQ(0, wrong) << what;
}

void SetUpPath(double stationLat, double stationLon, double targetLat, double targetLon) {
  State.Station = PositionAt(stationLat, stationLon);
  State.Target = PositionAt(targetLat, targetLon);
  State.Course = ComputeGreatCircle(State.Station, State.Target);
}

}  // namespace

TEST(StationMark, CrossAndStationLine) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Station = PositionAt(60.2, 24.9);
  State.StationSource = 0;
  State.StationName.Assign("OH2XYZ Espoo");
  DrawStationMark();
  EXPECT_TRUE(State.StationMarkShown);
  // Centre (360, 80): 16 dots across on rows 80-81, 13 dots down in steps of 2.
  EXPECT_EQ(58, CountPixels(12));
  ExpectPixels({
      {343, 80, 12, "left end"}, {343, 81, 12}, {357, 80, 12}, {364, 81, 12}, {378, 80, 12, "right end"},
      {360, 66, 12, "top"}, {361, 78, 12}, {360, 92, 12, "bottom"}, {361, 82, 12},
      {359, 80, 0, "a gap between dots"}, {360, 80, 0, "the centre is left open"}, {362, 80, 0},
      {380, 80, 0, "beyond the right end"}, {360, 94, 0, "below the bottom"}, {360, 64, 0, "above the top"},
  });
  EXPECT_EQ(" * OH2XYZ Espoo * ", TextAt(32, 23, 18));

  SetUpMapLayout(Adapter::Ega, "L");
  OpenBlankMapScreen();
  State.Station = PositionAt(60.2, 24.9);
  State.StationSource = 10;
  DrawStationMark();
  EXPECT_EQ(58, CountPixels(10));  // flipped from paper to ink
  EXPECT_EQ(10, GetPixel(360, 60 - 7));  // one row a degree: py - 7 s
  EXPECT_EQ("L= 60.2000 P=  24.9000", TextAt(28, 17, 22));

  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Station = PositionAt(80, 24.9);
  State.StationSource = 9;
  DrawStationMark();
  EXPECT_FALSE(State.StationMarkShown);
  EXPECT_EQ(0, CountPixels(12));
  EXPECT_EQ("Ulkona kartalta", TextAt(6, 18, 15));
  EXPECT_EQ(" *  * ", TextAt(38, 23, 6));
}

TEST(TargetMark, XAndReadoutFlipAway) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Target = PositionAt(40.71, -74.01);
  State.TargetName.Assign("New York");
  ToggleTargetMark();
  EXPECT_TRUE(State.TargetMarkShown);
  EXPECT_EQ(18, CountPixels(10));  // nine dots of two pixels
  ExpectPixels({{202, 119, 10, "centre"}, {198, 115, 10, "top left"}, {207, 123, 10, "bottom right"}});
  EXPECT_EQ("KOHDE:", TextAt(6, 17, 6));
  EXPECT_EQ("New York", TextAt(6, 19, 8));
  EXPECT_EQ("L=" + Cp437ToUtf8(FormatDegMinSec(40.71).c_str()), TextAt(6, 20, 15));
  EXPECT_EQ("P=" + Cp437ToUtf8(FormatDegMinSec(-74.01).c_str()), TextAt(6, 21, 15));
  ToggleTargetMark();
  EXPECT_FALSE(State.TargetMarkShown);
  EXPECT_EQ(0, CountPixels(10));

  // Picked on the map: the X stands at the cursor pixel, decimals shown.
  State.PickOnMap = true;
  State.CursorLat = 35.0208333;
  State.CursorLon = -40.0416667;
  State.CursorMarkOnMap = true;
  State.CursorX = 256;
  State.CursorY = 130;
  ToggleTargetMark();
  ExpectPixels({{256, 130, 10, "the cursor pixel"}, {257, 130, 10}});
  EXPECT_EQ("L=  35.0208", TextAt(6, 20, 11));
  EXPECT_EQ("P= -40.0417", TextAt(6, 21, 11));

  // Beyond 75 degrees: no X, the off-map note.
  SetUpMapLayout(Adapter::Cga);
  OpenBlankMapScreen();
  State.Target = PositionAt(-80, 10);
  ToggleTargetMark();
  EXPECT_FALSE(State.TargetMarkShown);
  EXPECT_EQ(0, CountPixels(1));
  EXPECT_EQ("Ulkona kartalta", TextAt(6, 18, 15));
  EXPECT_EQ("KOHDE:", TextAt(6, 17, 6));
}

TEST(GreatCirclePath, DotsOfTheKnownCases) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();

  SetUpPath(60, 25, 40.71, -74.01);  // central angle 59.6 degrees
  DrawGreatCirclePath();
  ASSERT_EQ(23, Path().Count());
  EXPECT_LT(Path()[0].X, 360);  // heading north-west
  EXPECT_LT(Path()[0].Y, 80);
  double highest = -90;
  for (int i = 0; i < Path().Count(); ++i) highest = std::max(highest, LatOfPathPoint(i));
  EXPECT_NEAR(64.3, highest, 0.6);
  EXPECT_EQ(4 * 23, CountPixels(10));
  EraseMapPath();
  EXPECT_EQ(0, CountPixels(10));
  EXPECT_EQ(0, Path().Count());

  SetUpPath(60, 25, 60, -155);       // over the pole
  DrawGreatCirclePath();
  // Six dots up to 75 N, six down from it; a dot at 75 N itself lies on
  // the limit, where rounding decides.
  const int n = Path().Count();
  ASSERT_TRUE(n == 11 || n == 12) << n;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(360, Path()[i].X) << i;
  for (int i = n - 5; i < n; ++i) EXPECT_EQ(72, Path()[i].X) << i;
  EXPECT_NEAR(62.5, LatOfPathPoint(0), 0.5);
  EXPECT_NEAR(72.5, LatOfPathPoint(4), 0.5);
  EXPECT_NEAR(62.5, LatOfPathPoint(n - 1), 0.5);
  EraseMapPath();

  SetUpPath(60, 25, 62, 30);         // 3 degrees away: one dot
  DrawGreatCirclePath();
  EXPECT_EQ(1, Path().Count());
  EraseMapPath();

  SetUpPath(50, 170, 50, -170);      // across 180 degrees
  DrawGreatCirclePath();
  bool east = false, west = false;
  for (int i = 0; i < Path().Count(); ++i) {
    east |= Path()[i].X > 590;
    west |= Path()[i].X < 50;
    EXPECT_TRUE(Path()[i].X >= 32 && Path()[i].X <= 608) << Path()[i].X;
  }
  EXPECT_TRUE(east && west);
  EraseMapPath();
  EXPECT_EQ(0, CountPixels(10));
}

TEST(GreatCirclePath, MeridianRuns) {
  struct Case { Adapter adapter; double stationLat, targetLat; int dots; int firstY; int stepY; };
  const Case cases[] = {
      {Adapter::Vga, 60, 40, 8, 200 - 120 + 4, 4},
      {Adapter::Cga, 60, 40, 8, 100 - 60 + 2, 2},
      {Adapter::Ega, 60, 40, 8, 120 - 60 + 2, 2},  // with option L below
      {Adapter::Vga, 60, 61, 1, 200 - 124, 0},     // one dot, beyond the target
      {Adapter::Vga, -30, 10, 18, 200 + 60 - 4, -4},
  };
  for (const auto& c : cases) {
    SetUpMapLayout(c.adapter, c.adapter == Adapter::Ega ? "L" : "");
    OpenBlankMapScreen();
    SetUpPath(c.stationLat, 25, c.targetLat, 25);
    DrawGreatCirclePath();
    ASSERT_EQ(c.dots, Path().Count()) << c.stationLat << " " << c.targetLat;
    for (int i = 0; i < c.dots; ++i) {
      EXPECT_EQ(360, Path()[i].X);
      EXPECT_EQ(c.firstY + i * c.stepY, Path()[i].Y) << i;
    }
    EraseMapPath();
    EXPECT_EQ(0, CountPixels(State.MapInk));
  }
}

TEST(GreatCirclePath, KeepsEveryDotItDraws) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Station = PositionAt(500, 25);  // no range limit at entry: 248 dots down the meridian
  State.Target = PositionAt(0, 25);
  DrawGreatCirclePath();
  EXPECT_EQ(248, Path().Count());
  EraseMapPath();
  EXPECT_EQ(0, CountPixels(10));
  EXPECT_EQ(0, Path().Count());

  State.Station = PositionAt(60, 25);
  State.Target = PositionAt(40, 25);
  DrawGreatCirclePath();
  ASSERT_EQ(8, Path().Count());
  State.Target = PositionAt(95, 25);  // a target without a position: nothing drawn, the path kept
  DrawGreatCirclePath();
  EXPECT_EQ(8, Path().Count());
  EXPECT_EQ(4 * 8, CountPixels(10));
}

// As the main loop draws and removes a target: X unless at the station,
// path unless at the station or its antipode.
TEST(MapOverlays, DrawAndEraseRestoreTheShippedMap) {
  UseShippedData();
  const double stations[][2] = {{60.2, 24.9}, {90, 0}, {-90, 0}, {0, 0}, {-33.9, 151.2}, {74, -179}};
  for (Adapter adapter : {Adapter::Vga, Adapter::Cga, Adapter::Ega}) {
    SetUpMapLayout(adapter, adapter == Adapter::Ega ? "L" : "R");
    LoadAndDrawMap();
    const std::vector<uint8_t> before = FramebufferCopy();
    int cases = 0;
    for (const auto& station : stations) {
      State.Station = PositionAt(station[0], station[1]);
      std::vector<std::pair<double, double>> targets = {
          {-station[0], NormalizeLongitude(station[1] + 180)}, {90, 0}, {-90, 0}, {station[0], station[1]},
          {station[0] + 1, station[1]}, {-station[0], station[1]}};
      for (double lat = -88; lat <= 88; lat += 16)
        for (double lon = -179; lon <= 180; lon += 26) targets.emplace_back(lat, lon);
      for (const auto& [lat, lon] : targets) {
        State.Target = PositionAt(lat, lon);
        State.Course = ComputeGreatCircle(State.Station, State.Target);
        ForgetGreatCirclePath();
        if (!State.Course.SamePlace()) ToggleTargetMark();
        if (!State.Course.SamePlace() && !State.Course.Antipode()) DrawGreatCirclePath();
        if (State.TargetMarkShown) ToggleTargetMark();
        if (Path().Count() > 0) EraseMapPath();
        ExpectRestored(before, "station " + std::to_string(station[0]) + " target " + std::to_string(lat) +
                                   "," + std::to_string(lon));
        ++cases;
      }
    }
    EXPECT_GT(cases, 300);
  }
}

TEST(SunOverlay, DrawAndEraseRestoreTheShippedMap) {
  UseShippedData();
  for (Adapter adapter : {Adapter::Vga, Adapter::Cga, Adapter::Ega}) {
    SetUpMapLayout(adapter, adapter == Adapter::Ega ? "L" : "");
    LoadAndDrawMap();
    const std::vector<uint8_t> before = FramebufferCopy();
    for (double dec = -23.44; dec <= 23.45; dec += 23.44 / 4)
      for (double lon = -180; lon <= 180; lon += 15) {
        SetSunPosition(dec, lon);
        DrawSunOverlay();
        EXPECT_EQ(1, State.SunDrawn);
        const DotTrace& line = TerminatorDots();
        EXPECT_LE(line.Count(), 250);
        EXPECT_GT(line.Count(), 150);
        for (const MapPixel& dot : line.All()) {
          EXPECT_GE(dot.X, 32);
          EXPECT_LE(dot.X, 608);
        }
        EraseSunOverlay();
        EXPECT_EQ(0, line.Count());
        ExpectRestored(before, "sun " + std::to_string(dec) + "," + std::to_string(lon));
      }
  }
}

TEST(SunOverlay, EquinoxLineAndTheX) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  SetSunPosition(0, 170);
  DrawSunOverlay();
  // Two meridians, 80 E (x 448) and 100 W wrapped from 260 E (x 160),
  // clipped at 75 degrees; the two ends of the sweep give single points.
  int west = 0, east = 0;
  for (const MapPixel& dot : TerminatorDots().All()) {
    EXPECT_TRUE(dot.X == 160 || dot.X == 448) << dot.X;
    west += dot.X == 160;
    east += dot.X == 448;
    EXPECT_LE(std::fabs((200 - dot.Y) / 2.0), 75.5);
  }
  EXPECT_EQ(west, east);
  EXPECT_GT(west, 100);
  // The X: 21 dots of two pixels around (592, 200), the centre once.
  ASSERT_EQ(21, SunMarkDots().Count());
  EXPECT_EQ(592 - 10, SunMarkDots()[0].X);
  EXPECT_EQ(200 - 10, SunMarkDots()[0].Y);
  EXPECT_EQ(592, SunMarkDots()[5].X);  // the centre, in the first stroke
  EXPECT_EQ(200, SunMarkDots()[5].Y);
  ExpectPixels({{592, 200, 10, "centre"}, {593, 200, 10}, {602, 190, 10, "top right"},
                {582, 210, 10, "bottom left"}});
  EraseSunOverlay();
  EXPECT_EQ(0, CountPixels(10));
  // A second removal without a drawing does not touch the (cleared) line.
  EXPECT_EQ(0, TerminatorDots().Count());
}
