#include <gtest/gtest.h>

#include <cmath>

#include "common/formats/map_record.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "platform/backends/png_writer.h"
#include "platform/backends/screen_render.h"
#include "tests/palloke/map_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// Runs that cross the equator and the zero meridian, one reversed, one at
// the bottom row; the record after the end record must not be drawn.
const std::vector<FixtureRun> kFixtureRuns = {
    {50, 100, 200}, {60, 260, 240}, {100, 300, 340}, {176, 400, 420}, {0, 0, 0}, {70, 100, 200}};

int Pixel(int x, int y) { return GetPixel(x, y); }

// Colour numbers of the tall map: ink (map colour 10), paper, frame.
constexpr int kInk = 10, kPaper = 0, kFrame = 12;

}  // namespace

TEST(MapPixelOf, ProjectionOfTheThreeLayouts) {
  struct Case { Adapter adapter; const char* option; double lat, lon; int x, y; };
  const Case cases[] = {
      {Adapter::Vga, "", 0, 0, 320, 200},      {Adapter::Vga, "", 75, -180, 32, 50},
      {Adapter::Vga, "", -76, 180, 608, 352},  {Adapter::Vga, "", 0.25, 0.3125, 321, 200},
      {Adapter::Vga, "", -0.25, -0.3125, 320, 201}, {Adapter::Vga, "", 60.2, 24.9, 360, 80},
      {Adapter::Cga, "", 35, -40, 256, 65},    {Adapter::Cga, "", -0.5, 0, 320, 101},
      {Adapter::Ega, "L", 35, -40, 256, 85},   {Adapter::Ega, "", 35, -40, 256, 130},
  };
  for (const auto& c : cases) {
    SetUpMapLayout(c.adapter, c.option);
    const MapPixel pixel =
        MapProjectionInUse().PixelOf(GeoPoint{c.lat / State.DegreesPerRadian, c.lon / State.DegreesPerRadian});
    EXPECT_EQ(c.x, pixel.X) << c.lat << " " << c.lon;
    EXPECT_EQ(c.y, pixel.Y) << c.lat << " " << c.lon;
  }
}

TEST(PixelFlips, InkPaperAndThirdColour) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  struct Case { int before; int afterInk; int afterPaper; };
  const Case cases[] = {{10, 0, 0}, {0, 10, 10}, {12, 10, 0}, {1, 10, 0}};
  for (const auto& c : cases) {
    PutPixel(5, 5, c.before);
    FlipToInk(5, 5);
    EXPECT_EQ(c.afterInk, Pixel(5, 5)) << c.before;
    PutPixel(5, 5, c.before);
    FlipToPaper(5, 5);
    EXPECT_EQ(c.afterPaper, Pixel(5, 5)) << c.before;
  }
  for (int colour : {0, 10}) {  // twice restores ink and paper, in either flip
    PutPixel(5, 5, colour);
    FlipToInk(5, 5);
    FlipToInk(5, 5);
    EXPECT_EQ(colour, Pixel(5, 5));
    FlipToPaper(5, 5);
    FlipToPaper(5, 5);
    EXPECT_EQ(colour, Pixel(5, 5));
  }
}

TEST(LoadAndDrawMap, TallMapOnVga) {
  SetUpMapLayout(Adapter::Vga);
  WriteFixtureMap(kFixtureRuns);
  LoadAndDrawMap();
  ASSERT_TRUE(GraphicsOpen());
  EXPECT_EQ(480, GetMaxY() + 1);
  EXPECT_EQ(4, State.MapSegmentCount);
  EXPECT_EQ(10, State.MapInk);
  EXPECT_EQ(0, State.MapPaper);
  EXPECT_EQ(1, GetBkColor());
  ExpectPixels({
      // Runs on screen rows 2 Row and 2 Row + 1, both ends drawn.
      {100, 100, kInk}, {200, 101, kInk}, {201, 100, kPaper}, {150, 99, kPaper}, {150, 102, kPaper},
      {240, 120, kInk, "the reversed run covers 240..260"}, {260, 121, kInk},
      {150, 140, kPaper, "behind the end record"},
      // Frame: outer 20..620 x 48..360, inner 30/610 down to 352.
      {20, 48, kFrame}, {620, 48, kFrame}, {620, 360, kFrame}, {20, 360, kFrame}, {400, 360, kFrame},
      {610, 300, kFrame}, {30, 100, kFrame}, {100, 352, kFrame}, {100, 48, kFrame}, {25, 100, kPaper},
      // Axes flipped to ink, paper where they cross the map figure.
      {31, 200, kInk}, {30, 200, kInk, "a frame pixel turns to ink"}, {610, 200, kInk}, {611, 200, kPaper},
      {330, 200, kPaper, "crossing the run of row 100"}, {320, 49, kInk},
      {320, 201, kPaper, "the meridian crosses the run too"}, {320, 351, kInk},
      {320, 360, kFrame, "the outer frame below the meridian"},
      {64, 52, kPaper, "no grid without option R"}, {32, 60, kPaper, "no grid without option R"},
  });
  EXPECT_EQ("PALLOKE QQ9QQ 03.11.93", TextAt(53, 23, 22));
}

TEST(LoadAndDrawMap, GridAndNumbersOnlyOnTallMapWithOptionR) {
  SetUpMapLayout(Adapter::Vga, "R");
  WriteFixtureMap(kFixtureRuns);
  LoadAndDrawMap();
  ExpectPixels({
      {64, 52, kInk, "meridian 160 W, rows that are multiples of 4"}, {64, 53, kPaper}, {64, 48 + 346, kPaper},
      {32, 60, kInk, "parallel 70 N every fourth column"}, {33, 60, kPaper},
      {320, 60, kPaper, "a parallel flips the zero meridian back"},
  });
  int labelPixels = 0;
  for (int y = 205; y < 213; ++y)
    for (int x = 42; x < 74; ++x) labelPixels += Pixel(x, y) == 12;
  EXPECT_GT(labelPixels, 10);      // "-160" below the equator
  int latitudePixels = 0;
  for (int y = 57; y < 65; ++y)
    for (int x = 260; x < 284; ++x) latitudePixels += Pixel(x, y) == 12;
  EXPECT_GT(latitudePixels, 10);   // " 70" right of the 40 W meridian
  EXPECT_EQ(0, Pixel(320 - 16 + 10 + 1, 206));  // no number at the zero meridian

  for (Adapter adapter : {Adapter::Cga, Adapter::Ega}) {
    SetUpMapLayout(adapter, adapter == Adapter::Ega ? "L" : "");
    State.StartOption.Assign("R");   // as if R had been given: still no grid
    WriteFixtureMap(kFixtureRuns);
    LoadAndDrawMap();
    int twelve = 0, grid = 0;
    for (int y = 0; y <= GetMaxY(); ++y)
      for (int x = 0; x <= GetMaxX(); ++x) twelve += Pixel(x, y) == 12;
    for (int y = 52; y < 150; y += 4) grid += Pixel(64, y) != 0;
    EXPECT_EQ(0, twelve);
    EXPECT_LT(grid, 3);
  }
}

TEST(LoadAndDrawMap, TallMapOnEgaLosesTheBottomRows) {
  SetUpMapLayout(Adapter::Ega);
  WriteFixtureMap(kFixtureRuns);
  LoadAndDrawMap();
  EXPECT_EQ(350, GetMaxY() + 1);
  ExpectPixels({{100, 100, kInk}, {20, 349, kFrame}, {320, 349, kInk},
                {410, 349, kPaper, "the run of row 176 lies below the screen"}});
}

TEST(LoadAndDrawMap, ShortMapOnEgaAndTwoColourMapOnCga) {
  SetUpMapLayout(Adapter::Ega, "L");
  WriteFixtureMap(kFixtureRuns);
  LoadAndDrawMap();
  // One row a degree, 20 rows down; frame and axes in the map colour.
  ExpectPixels({
      {150, 70, kInk}, {150, 71, kPaper}, {20, 43, kInk}, {620, 210, kInk}, {610, 196, kInk}, {31, 120, kInk},
      {330, 120, kPaper}, {320, 44, kInk}, {320, 195, kInk},
      {320, 196, kPaper, "the meridian flips the ink of the inner frame"}, {30, 120, kPaper},
  });
  EXPECT_EQ(1, GetBkColor());

  SetUpMapLayout(Adapter::Cga);
  State.MapColour = 14;
  WriteFixtureMap(kFixtureRuns);
  LoadAndDrawMap();
  EXPECT_EQ(200, GetMaxY() + 1);
  EXPECT_EQ(1, State.MapInk);
  EXPECT_EQ(14, GetBkColor());
  // Two colours: ink is colour 1 on the chosen background.
  constexpr int kCgaInk = 1;
  ExpectPixels({{150, 50, kCgaInk}, {150, 51, kPaper}, {20, 24, kCgaInk}, {620, 180, kCgaInk},
                {31, 100, kCgaInk}, {330, 100, kPaper}, {410, 176, kCgaInk}});
}

TEST(LoadAndDrawMap, FileLimitsEndTheMapAtWhatWasRead) {
  struct Case { const char* name; std::vector<FixtureRun> runs; std::string tail; int count; };
  std::vector<FixtureRun> many;
  for (int i = 0; i < 805; ++i) many.push_back({24 + i % 150, 40, 60});
  const Case cases[] = {
      {"first record ends the map", {{0, 0, 0}, {50, 100, 200}}, "", 0},
      {"no end record", {{50, 100, 200}, {51, 100, 200}, {52, 100, 200}}, "", 3},
      {"cut inside a record", {{50, 100, 200}, {51, 100, 200}}, std::string("\0\0\x35\0\x10", 5), 2},
      {"more runs than the map holds", many, "", 799},
      {"empty file", {}, "", 0},
  };
  for (const auto& c : cases) {
    SetUpMapLayout(Adapter::Vga);
    WriteFixtureMap(c.runs, c.tail);
    LoadAndDrawMap();
    EXPECT_EQ(c.count, State.MapSegmentCount) << c.name;
    EXPECT_TRUE(GraphicsOpen()) << c.name;
    EXPECT_EQ(12, Pixel(20, 48)) << c.name;
    EXPECT_EQ(10, Pixel(31, 200)) << c.name;
  }
}

TEST(LoadAndDrawMap, MissingFileOrGraphicsEndTheProgram) {
  SetUpMapLayout(Adapter::Vga);
  setenv("PALLOKE_DATA", "/nonexistent/folder", 1);
  EXPECT_EXIT({ LoadAndDrawMap(); std::exit(9); }, testing::ExitedWithCode(0), "");
  SetUpMapLayout(Adapter::Vga);
  WriteFixtureMap(kFixtureRuns);
  State.GraphDriver = kDriverNone;  // no screen of that kind can be opened
  EXPECT_EXIT({ LoadAndDrawMap(); std::exit(9); }, testing::ExitedWithCode(0), "");
}

// The shipped map on the tall VGA layout, kept as a picture for review and
// pinned by a checksum so that a changed map or drawing is noticed.
TEST(LoadAndDrawMap, ShippedMapOnVga) {
  SetUpMapLayout(Adapter::Vga, "R");
  UseShippedData();
  LoadAndDrawMap();
  EXPECT_EQ(799, State.MapSegmentCount);
  RenderedScreen screen;
  RenderScreen(screen, true, false);
  EXPECT_TRUE(WritePng(BUILD_DIR "/map_vga.png", screen));
  // Helsinki (60.2 N 24.9 E) is land, the Gulf of Finland just south is sea,
  // the middle of the Atlantic is sea.
  const MapProjection& projection = MapProjectionInUse();
  const MapPixel helsinki = projection.PixelOfDegrees({60.5, 25.0});
  EXPECT_EQ(10, Pixel(helsinki.X, helsinki.Y));
  const MapPixel atlantic = projection.PixelOfDegrees({30.0, -40.0});
  EXPECT_EQ(0, Pixel(atlantic.X, atlantic.Y));
  EXPECT_EQ(15684513456392964731ull, FramebufferChecksum());
}
