// Dots drawn over the map by pixel flips and kept, so that flipping them
// again takes them away: the great-circle path and the day-night line.
// The trace holds as many dots as its drawing makes.
#pragma once
#include <vector>

#include "palloke/map/map_projection.h"
#include "platform/pc.h"

class DotTrace {
 public:
  // Its dots are marks of `kind` (platform/pc.h: the terminal's character
  // art shows them in their own colour).
  explicit DotTrace(MarkKind kind) : Kind(kind) {}

  // How a dot is drawn: its size from the pixel at its top left, and
  // whether it is flipped towards the paper colour (the two-colour map)
  // rather than the ink.
  struct Shape {
    int Width = 1;
    int Height = 1;
    bool DrawnToPaper = false;
  };

  // Forgets what is kept (drawn dots stay) and takes `shape` for the next dots.
  void Start(Shape shape);
  // Draws a dot at the pixel and keeps it.
  void Draw(MapPixel pixel);
  // Flips every kept dot back to the paper and forgets them.
  void Erase();
  // Forgets the dots without touching the screen.
  void Forget() { Dots.clear(); }
  int Count() const { return static_cast<int>(Dots.size()); }
  const MapPixel& operator[](int i) const { return Dots[i]; }
  const std::vector<MapPixel>& All() const { return Dots; }

 private:
  MarkKind Kind;
  Shape DotShape;
  std::vector<MapPixel> Dots;
};
