/*
 * Checks the arithmetic that fits the PC picture into a window, on plain numbers and pixel arrays
 * without opening one. LetterboxArea places the picture, ChangedArea finds what differs between
 * two frames, ScaledArea turns that into window pixels, and ScaleInto redraws them. The last test
 * runs this whole chain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/window_scale.h"

namespace {
RenderedScreen Frame(int width, int height, uint32_t fill) {
  RenderedScreen frame;
  frame.Width = width;
  frame.Height = height;
  frame.Pixels.assign(static_cast<size_t>(width) * height, fill);
  return frame;
}
}  // namespace

TEST(WindowScale, WholeMultipleInFourFifthsOfTheDesktopArea) {
  // Counting 640 x 480 a step, scale 2 needs 1,228,800 pixels. 1400 x 1050 offers four fifths of
  // 1,470,000, or 1,176,000, so it stays at 1. Area is not the only limit: 1920 x 1010 has enough
  // but would leave just 50 rows free. Empty or negative sizes give 1.
  const struct {
    int Width, Height, Scale;
  } cases[] = {{1280, 1024, 1}, {1920, 1080, 2}, {1920, 1040, 2}, {1366, 768, 1},
               {1400, 1050, 1}, {1600, 1200, 2}, {2560, 1440, 2}, {3840, 2160, 4},
               {5120, 2880, 5}, {800, 600, 1},   {0, 0, 1},       {-5, 900, 1},
               {1920, 1010, 1}, {7680, 1080, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(c.Scale, WindowScaleForDesktop(c.Width, c.Height)) << c.Width << "x" << c.Height;
}

TEST(WindowScale, LetterboxKeepsFourToThree) {
  // Spare room is halved and rounded down: 961 - 640 = 321 puts X at 160.
  struct Case {
    int W, H, X, Y, Width, Height;
  } cases[] = {
      {640, 480, 0, 0, 640, 480},   {1280, 960, 0, 0, 1280, 960}, {1000, 480, 180, 0, 640, 480},
      {640, 600, 0, 60, 640, 480},  {961, 480, 160, 0, 640, 480}, {321, 240, 0, 0, 320, 240},
      {1920, 1080, 240, 0, 1440, 1080},
  };
  for (const Case& c : cases) {
    const PixelRect area = LetterboxArea(c.W, c.H);
    EXPECT_EQ(c.X, area.X) << c.W << "x" << c.H;
    EXPECT_EQ(c.Y, area.Y) << c.W << "x" << c.H;
    EXPECT_EQ(c.Width, area.Width) << c.W << "x" << c.H;
    EXPECT_EQ(c.Height, area.Height) << c.W << "x" << c.H;
  }
}

TEST(WindowScale, ChangedAreaIsTheBoundingBox) {
  RenderedScreen before = Frame(640, 400, 0), now = before;
  EXPECT_TRUE(ChangedArea(now, before).Empty());
  now.Pixels[14 * 640 + 630] = 0xFFFF55;  // a cursor line in the last cells
  now.Pixels[15 * 640 + 637] = 0xFFFF55;
  now.Pixels[3 * 640 + 5] = 0x55FF55;
  const PixelRect changed = ChangedArea(now, before);
  EXPECT_EQ(5, changed.X);
  EXPECT_EQ(3, changed.Y);
  // Both edge pixels belong to the box, hence the + 1: columns 5 to 637 are 633 wide.
  EXPECT_EQ(637 - 5 + 1, changed.Width);
  EXPECT_EQ(15 - 3 + 1, changed.Height);
}

// Updating only the window pixels of a changed part gives exactly the
// picture a whole redraw gives, at scales up, down and uneven.
TEST(WindowScale, PartialUpdateMatchesWholeRedraw) {
  const int sizes[][2] = {{640, 480}, {1000, 480}, {1280, 960}, {333, 251}, {900, 1000}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    const PixelRect area = LetterboxArea(w, h);
    RenderedScreen before = Frame(640, 400, 0x0000AA), now = before;
    // One character cell changes, with a different colour in each column, so that a picture
    // shifted sideways would not compare equal.
    for (int y = 100; y < 116; ++y)
      for (int x = 8 * 30; x < 8 * 31; ++x) now.Pixels[static_cast<size_t>(y) * 640 + x] = 0xFFFF55 - x;
    const PixelRect whole{0, 0, 640, 400};
    std::vector<uint32_t> expected(static_cast<size_t>(w) * h, 0), got(expected);
    ScaleInto(now, area, ScaledArea(whole, 640, 400, area), expected.data(), w, 0);
    // The old picture stays wherever target does not reach, so a target even one pixel too small
    // shows as a difference.
    ScaleInto(before, area, ScaledArea(whole, 640, 400, area), got.data(), w, 0);
    const PixelRect target = ScaledArea(ChangedArea(now, before), 640, 400, area);
    ScaleInto(now, area, target, got.data(), w, 0);
    EXPECT_EQ(expected, got) << w << "x" << h;
    // The whole frame fills exactly the letterbox area.
    const PixelRect all = ScaledArea(whole, 640, 400, area);
    EXPECT_EQ(area.X, all.X);
    EXPECT_EQ(area.Width, all.Width);
    EXPECT_EQ(area.Height, all.Height);
  }
}
