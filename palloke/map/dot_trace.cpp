/*
 * Keeps the top left pixel of each dot drawn, so that Erase can walk the same blocks again in the
 * shape Start set.
 */
#include "palloke/map/dot_trace.h"

#include "palloke/map/map_drawing.h"
#include "platform/pc.h"

void DotTrace::Start(Shape shape) {
  DotShape = shape;
  // Kept dots belong to the old shape; Erase would otherwise walk them at the new size.
  Dots.clear();
}

void DotTrace::Draw(MapPixel pixel) {
  Dots.push_back(pixel);
  const MarkScope mark(Kind, true);
  for (int dy = 0; dy < DotShape.Height; ++dy)
    for (int dx = 0; dx < DotShape.Width; ++dx) {
      if (DotShape.DrawnToPaper) FlipToPaper(pixel.X + dx, pixel.Y + dy);
      else FlipToInk(pixel.X + dx, pixel.Y + dy);
    }
}

void DotTrace::Erase() {
  const MarkScope mark(Kind, false);
  for (const MapPixel& pixel : Dots)
    for (int dy = 0; dy < DotShape.Height; ++dy)
      for (int dx = 0; dx < DotShape.Width; ++dx) FlipToPaper(pixel.X + dx, pixel.Y + dy);
  Dots.clear();
}
