// How the framebuffer's colour numbers show in the window and the dumps.
#include <gtest/gtest.h>

#include "platform/pc.h"
#include "platform/pc_state.h"
#include "platform/backends/screen_render.h"
#include "tests/support/headless_fixture.h"

namespace {
// Pixels lie row by row, so a step down is Width entries.
uint32_t Shown(const RenderedScreen& screen, int x, int y) { return screen.Pixels[y * screen.Width + x]; }

void OpenGraphics(Adapter adapter) {
  ResetHeadlessPc();
  // Set after the reset and before DetectGraph, which chooses the driver and mode that InitGraph
  // then opens.
  Pc.DetectedAdapter = adapter;
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  ASSERT_TRUE(InitGraph(driver, mode, ""));
}
}  // namespace

TEST(ScreenRender, SixteenColoursShowColourZeroInTheBackgroundColour) {
  OpenGraphics(Adapter::Vga);
  SetBkColor(1);
  // Pixel 0 is left at colour 0 and shows in background colour 1; its neighbour keeps its own
  // colour 10.
  PutPixel(1, 0, 10);
  RenderedScreen screen;
  RenderScreen(screen, true, false);
  EXPECT_EQ(640, screen.Width);
  EXPECT_EQ(480, screen.Height);
  EXPECT_EQ(kPcPalette[1], Shown(screen, 0, 0));
  EXPECT_EQ(kPcPalette[10], Shown(screen, 1, 0));
  CloseGraph();
}

TEST(ScreenRender, TwoColoursShowBlackAndTheChosenColour) {
  OpenGraphics(Adapter::Cga);
  SetBkColor(10);
  // On this adapter the pixel holds just 1, and SetBkColor decides which colour that 1 shows in.
  PutPixel(1, 0, 1);
  RenderedScreen screen;
  RenderScreen(screen, true, false);
  EXPECT_EQ(200, screen.Height);
  EXPECT_EQ(kPcPalette[0], Shown(screen, 0, 0));
  EXPECT_EQ(kPcPalette[10], Shown(screen, 1, 0));
  SetBkColor(0);  // black chosen: colour 1 shows white
  // Nothing is drawn again: the new colour takes effect when the same pixels are rendered.
  RenderScreen(screen, true, false);
  EXPECT_EQ(kPcPalette[15], Shown(screen, 1, 0));
  CloseGraph();
}
