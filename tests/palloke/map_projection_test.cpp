// The projection interface: the world map's inverse and its seams, and a
// second projection put in its place, which every overlay then follows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/map_markers.h"
#include "palloke/map/map_projection.h"
#include "palloke/map/world_map_projection.h"
#include "palloke/program_state.h"
#include "palloke/sun/sun_overlay.h"
#include "tests/palloke/map_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// Reads State.DegreesPerRadian at the moment of the call, so the tests call it after
// SetUpMapLayout, which rebuilds State.
GeoPoint Degrees(double lat, double lon) { return {lat / State.DegreesPerRadian, lon / State.DegreesPerRadian}; }

// The world map turned left for right: a projection of its own, with
// nothing of it known to the code that draws over the map.
class MirroredWorld final : public MapProjection {
 public:
  explicit MirroredWorld(const MapAdapterFit& fit) : World(fit) {}
  bool Shows(const GeoPoint& p) const override { return World.Shows(p); }
  MapPixel PixelOf(const GeoPoint& p) const override { return Mirror(World.PixelOf(p)); }
  MapPixel PixelOfDegrees(const GeoDegrees& p) const override { return Mirror(World.PixelOfDegrees(p)); }
  // The pixel is mirrored before the world map is asked. Mirror undoes itself, 640 - (640 - x) =
  // x, so this stays the inverse of PixelOf.
  std::optional<GeoPoint> PositionAt(MapPixel pixel) const override { return World.PositionAt(Mirror(pixel)); }
  std::vector<std::vector<MapPixel>> TraceOf(const std::vector<GeoPoint>& line) const override {
    // The world map cuts the line first and the pixels are mirrored afterwards, so pieces and
    // points keep their number and order. The overlay test compares dot by dot and depends on
    // that.
    auto pieces = World.TraceOf(line);
    for (auto& piece : pieces)
      for (auto& pixel : piece) pixel = Mirror(pixel);
    return pieces;
  }
  int MarkRowStep() const override { return World.MarkRowStep(); }
  void DrawFigure(const MapRun* runs, int count) const override { World.DrawFigure(runs, count); }
  bool OffersGrid() const override { return false; }
  void DrawGrid() const override {}
  void DrawGridLabels() const override {}
  // The overlay test reads the target's heading at column 40, row 10, and its name at row 12.
  // Change these numbers and those places must change too.
  MapTextPlaces TextPlaces() const override { return {40, 10, 20, 1, 1}; }
  GeoDegrees CursorStart(const GeoDegrees& station) const override { return station; }
  GeoDegrees CursorAfterStepKey(const GeoDegrees& at, CursorStepKey key) const override {
    return World.CursorAfterStepKey(at, key);
  }
  GeoDegrees CursorMoved(const GeoDegrees& at, CursorArrow arrow, CursorStepKey step) const override {
    return World.CursorMoved(at, arrow, step);
  }

 private:
  // Turns about column 320: 202 becomes 438. The VGA map's edges, 32 and 608, change places, so
  // the mirrored map covers the same columns.
  static MapPixel Mirror(MapPixel p) { return {static_cast<int16_t>(640 - p.X), p.Y}; }
  WorldMapProjection World;
};

}  // namespace

TEST(WorldMapProjection, InverseOfEveryLayoutAndOffTheMap) {
  struct Case {
    Adapter adapter;
    const char* option;
    int x, y;
    bool onMap;
    double lat, lon;
  };
  // On the VGA rows a degree is 1.6 columns and 2 rows from the centre at 320, 200: column 360 is
  // 40 / 1.6 = 25 E and row 80 is 120 / 2 = 60 N. Row 49 and column 609 lie one pixel outside the
  // map. Off the map the two zeros are only fillers and are not compared.
  const Case cases[] = {
      {Adapter::Vga, "", 320, 200, true, 0, 0},    {Adapter::Vga, "", 360, 80, true, 60, 25},
      {Adapter::Vga, "", 32, 50, true, 75, -180},  {Adapter::Vga, "", 608, 350, true, -75, 180},
      {Adapter::Vga, "", 320, 49, false, 0, 0},    {Adapter::Vga, "", 609, 200, false, 0, 0},
      {Adapter::Cga, "", 256, 65, true, 35, -40},  {Adapter::Cga, "", 320, 24, false, 0, 0},
      {Adapter::Ega, "L", 256, 85, true, 35, -40}, {Adapter::Ega, "L", 320, 196, false, 0, 0},
  };
  for (const auto& c : cases) {
    SetUpMapLayout(c.adapter, c.option);
    // Fetched again for every case, because the set-up just above puts its own projection in use.
    const MapProjection& projection = MapProjectionInUse();
    const auto position = projection.PositionAt({static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)});
    // Must stop the test on a mismatch: the lines below dereference the position.
    ASSERT_EQ(c.onMap, position.has_value()) << c.x << "," << c.y;
    if (!c.onMap) continue;
    EXPECT_NEAR(c.lat, position->LatRad * State.DegreesPerRadian, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(c.lon, position->LonRad * State.DegreesPerRadian, 1e-9) << c.x << "," << c.y;
    // The way back has to give the very same pixel, although the position has been through
    // floating-point radians.
    const MapPixel back = projection.PixelOf(*position);
    EXPECT_EQ(c.x, back.X);
    EXPECT_EQ(c.y, back.Y);
  }
}

TEST(WorldMapProjection, TraceCutAtTheDateLineAndTheLatitudeLimit) {
  SetUpMapLayout(Adapter::Vga);
  const MapProjection& projection = MapProjectionInUse();
  const auto pieces = projection.TraceOf(
      {Degrees(50, 170), Degrees(51, 175), Degrees(51, -178), Degrees(50, -172), Degrees(76, -170), Degrees(74, -168)});
  ASSERT_EQ(3u, pieces.size());
  EXPECT_EQ(2u, pieces[0].size());  // east of the date line
  EXPECT_EQ(2u, pieces[1].size());  // west of it
  // The point at 76 N is dropped and ends the piece before it. The point at 74 N has no neighbour
  // left, yet it is kept as a piece of one pixel.
  EXPECT_EQ(1u, pieces[2].size());  // after the point beyond 75 N
  // 175 E falls near column 320 + 175 * 1.6 = 600 and 178 W near 320 - 178 * 1.6 = 35, so the two
  // pieces end and begin at opposite edges.
  EXPECT_GT(pieces[0].back().X, 590);
  EXPECT_LT(pieces[1].front().X, 50);
  // Both ends are beyond the limit. The line between them would cross the whole map, but only the
  // given points count, so nothing is traced.
  EXPECT_TRUE(projection.TraceOf({Degrees(80, 0), Degrees(-80, 0)}).empty());
}

// With another projection in use, the marks, the path, the sun and the
// readout go where it says; back on the world map, where they always went.
TEST(MapProjection, EveryOverlayFollowsTheProjectionInUse) {
  SetUpMapLayout(Adapter::Vga);
  OpenBlankMapScreen();
  State.Station = PositionAt(60, 25);
  // New York comes out at 320 - 74.01 * 1.6 = 201.6 and 200 - 40.71 * 2 = 118.6, hence the pixel
  // 202, 119 below.
  State.Target = PositionAt(40.71, -74.01);
  State.Course = ComputeGreatCircle(State.Station, State.Target);
  DrawGreatCirclePath();
  // Kept as a copy, because the same dot list is read again after the path has been drawn with the
  // other projection.
  const std::vector<MapPixel> worldPath = GreatCirclePathDots().All();
  EraseMapPath();
  // With the sun above the equator at 100 E, the day and night line lies about the meridians 10 E
  // and 170 W. These are not symmetrical about the map's middle, so a line left unmirrored would
  // show.
  SetSunPosition(0, 100);
  DrawSunOverlay();
  const std::vector<MapPixel> worldLine = TerminatorDots().All();
  EraseSunOverlay();

  // The mirrored map is built from the fit of the layout set up above, so both projections share
  // one scale and the dots can be compared exactly.
  UseMapProjection(std::make_unique<MirroredWorld>(MapFitInUse()));
  State.TargetName.Assign("New York");
  ToggleTargetMark();
  // The X's centre at 640 - 202 (the world map's 202, 119).
  ExpectPixels({{438, 119, 10, "mirrored centre"}, {202, 119, 0, "nothing at the world map's"}});
  EXPECT_EQ("KOHDE:", TextAt(40, 10, 6));
  EXPECT_EQ("New York", TextAt(40, 12, 8));
  ToggleTargetMark();

  DrawGreatCirclePath();
  // The sizes must agree before the loop, which indexes the new dots by the old count.
  ASSERT_EQ(worldPath.size(), GreatCirclePathDots().All().size());
  for (size_t i = 0; i < worldPath.size(); ++i) {
    EXPECT_EQ(640 - worldPath[i].X, GreatCirclePathDots()[i].X) << i;
    EXPECT_EQ(worldPath[i].Y, GreatCirclePathDots()[i].Y) << i;
  }
  EraseMapPath();

  DrawSunOverlay();
  ASSERT_EQ(worldLine.size(), TerminatorDots().All().size());
  for (size_t i = 0; i < worldLine.size(); ++i) EXPECT_EQ(640 - worldLine[i].X, TerminatorDots()[i].X) << i;
  EraseSunOverlay();

  SetUpMapLayout(Adapter::Vga);  // the start-up's choice: the world map again
  OpenBlankMapScreen();
  // The set-up has replaced State, so the target has to be given again before its mark is drawn.
  State.Target = PositionAt(40.71, -74.01);
  ToggleTargetMark();
  ExpectPixels({{202, 119, 10, "the world map's centre"}, {438, 119, 0}});
}
