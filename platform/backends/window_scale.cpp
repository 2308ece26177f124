/*
 * Places a 4:3 picture in a window and copies frame pixels into a 32-bit window buffer.
 * ChangedArea gives a rectangle in frame pixels, ScaledArea turns it into window pixels within an
 * area such as LetterboxArea returns, and ScaleInto fills that rectangle. ScaledArea rounds up
 * where ScaleInto rounds down; the two must stay matched, or changed pixels would be missed at the
 * edges.
 */
#include "platform/backends/window_scale.h"

#include <algorithm>
#include <cstring>

int WindowScaleForDesktop(int desktopWidth, int desktopHeight) {
  // The window takes at most four fifths of the desktop's area, and each
  // side leaves a twentieth of the desktop for the frame and the panels: a
  // 1920x1080 desktop gets 1280x960, a 1366x768 one 640x480.
  const int64_t width = std::max(0, desktopWidth), height = std::max(0, desktopHeight);
  // Scale 1 is never tested, so a desktop too small for 640x480 still gets it. Both tests only get
  // harder as `next` grows, so the first failure ends the search.
  int scale = 1;
  for (int64_t next = 2;; ++next) {
    const int64_t w = 640 * next, h = 480 * next;
    const bool sidesFit = w * 20 <= width * 19 && h * 20 <= height * 19;
    const bool areaFits = w * h * 5 <= width * height * 4;
    if (!sidesFit || !areaFits) break;
    scale = static_cast<int>(next);
  }
  return scale;
}

PixelRect LetterboxArea(int windowWidth, int windowHeight) {
  PixelRect area;
  // Cross-multiplying compares the ratios without rounding. A 1000x600 window gives 3000 > 2400,
  // so the height rules: an 800x600 area at X 100.
  if (static_cast<int64_t>(windowWidth) * 3 > static_cast<int64_t>(windowHeight) * 4) {
    area.Height = windowHeight;
    area.Width = windowHeight * 4 / 3;
  } else {
    area.Width = windowWidth;
    area.Height = windowWidth * 3 / 4;
  }
  area.X = (windowWidth - area.Width) / 2;
  area.Y = (windowHeight - area.Height) / 2;
  return area;
}

PixelRect ChangedArea(const RenderedScreen& now, const RenderedScreen& before) {
  const int width = now.Width;
  int top = -1, bottom = -1, left = width, right = -1;
  for (int y = 0; y < now.Height; ++y) {
    const uint32_t* a = &now.Pixels[static_cast<size_t>(y) * width];
    const uint32_t* b = &before.Pixels[static_cast<size_t>(y) * width];
    if (std::memcmp(a, b, static_cast<size_t>(width) * sizeof(uint32_t)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // memcmp found a difference in this row, so both scans stop inside it without a bounds check.
    int x = 0;
    while (a[x] == b[x]) ++x;
    left = std::min(left, x);
    x = width - 1;
    while (a[x] == b[x]) --x;
    right = std::max(right, x);
  }
  if (top < 0) return PixelRect{};
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

namespace {
// First window pixel (from the area's edge) whose frame pixel is at or
// beyond `framePixel`: ceil(framePixel * areaSize / frameSize).
int FirstShowing(int framePixel, int frameSize, int areaSize) {
  return static_cast<int>((static_cast<int64_t>(framePixel) * areaSize + frameSize - 1) / frameSize);
}
}  // namespace

PixelRect ScaledArea(const PixelRect& source, int frameWidth, int frameHeight, const PixelRect& area) {
  if (source.Empty() || frameWidth <= 0 || frameHeight <= 0) return PixelRect{};
  const int x0 = FirstShowing(source.X, frameWidth, area.Width);
  // The end is the first window pixel past the source, so neighbouring sources meet without gap or
  // overlap. Scaling 640 to 960, frame pixel 1 covers window pixel 2 alone: ceil(1.5) = 2 up to
  // ceil(3) = 3. When shrinking, the result can be empty.
  const int x1 = FirstShowing(source.X + source.Width, frameWidth, area.Width);
  const int y0 = FirstShowing(source.Y, frameHeight, area.Height);
  const int y1 = FirstShowing(source.Y + source.Height, frameHeight, area.Height);
  return PixelRect{area.X + x0, area.Y + y0, x1 - x0, y1 - y0};
}

void ScaleInto(const RenderedScreen& frame, const PixelRect& area, const PixelRect& target, uint32_t* window,
               int windowPitchPixels, uint32_t orMask) {
  if (target.Empty() || area.Empty()) return;
  for (int y = target.Y; y < target.Y + target.Height; ++y) {
    const int frameY = static_cast<int>(static_cast<int64_t>(y - area.Y) * frame.Height / area.Height);
    const uint32_t* from = &frame.Pixels[static_cast<size_t>(frameY) * frame.Width];
    // The pitch counts pixels, not bytes. Rows here count from the window's top, frame rows from
    // the area's.
    uint32_t* to = window + static_cast<size_t>(y) * windowPitchPixels;
    for (int x = target.X; x < target.X + target.Width; ++x)
      to[x] = from[static_cast<int64_t>(x - area.X) * frame.Width / area.Width] | orMask;
  }
}
