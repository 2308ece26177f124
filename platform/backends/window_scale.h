// Scaling the rendered screen into a window at 4:3 with black bars, and
// finding the part that changed, so that a frame updates only the window
// pixels that differ (a blinking cursor costs one cell, not the window).
#pragma once
#include <cstdint>

#include "platform/backends/screen_render.h"

struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool Empty() const { return Width <= 0 || Height <= 0; }
};

// How many times 640 x 480 the window opens at on a desktop (its usable
// area) of the given size: the largest whole multiple that fits in 80 % of
// it each way, at least 1.
int WindowScaleForDesktop(int desktopWidth, int desktopHeight);
// The largest 4:3 area centred in a window of the given size.
PixelRect LetterboxArea(int windowWidth, int windowHeight);
// Bounding box of the pixels that differ between two frames of one size.
PixelRect ChangedArea(const RenderedScreen& now, const RenderedScreen& before);
// The window pixels that show the frame pixels `source` when the frame is
// scaled into `area` (each window pixel shows the nearest frame pixel).
PixelRect ScaledArea(const PixelRect& source, int frameWidth, int frameHeight, const PixelRect& area);
// Writes the window pixels `target` (inside `area`) of the frame scaled into
// `area`, as 0xRRGGBB | orMask, into a 32-bit window buffer.
void ScaleInto(const RenderedScreen& frame, const PixelRect& area, const PixelRect& target, uint32_t* window,
               int windowPitchPixels, uint32_t orMask);
