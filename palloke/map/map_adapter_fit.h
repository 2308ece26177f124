// How the map fits the adapter's screen: which adapter, its size, the
// rows a degree of latitude gets there and the colours the map is drawn
// with. Chosen once at start-up, apart from the projection, which is
// built for the fit (map_projection.h).
#pragma once
#include <cstdint>

enum class MapAdapterKind : int16_t {
  kNone = 0,  // no usable adapter: the program cannot draw the map
  kVga,
  kEga,
  kCga,
};

// A fit's FrameColour when the frame is drawn in the map's own ink.
constexpr int16_t kFrameInInk = -1;

struct MapAdapterFit {
  MapAdapterKind Adapter;  // kNone until the adapter is detected
  int16_t ScreenWidth;     // pixels: 640 on each adapter
  int16_t ScreenHeight;    // pixels: 480 VGA, 350 EGA, 200 CGA
  int16_t RowsPerDegree;   // screen rows a degree of latitude: 2 for the tall figure (VGA, EGA), else 1
  int16_t TopRow;          // rows above the figure's top: 20 for EGA's short figure ("L"), else 0
  bool TwoColour;          // CGA: the figure in blue on the map colour, overlays flipped to the
                           //   paper colour, path dots single pixels
  int16_t FrameColour;     // colour of the frame, the grid numbers and the station cross: kLightRed
                           //   on the tall figure, else kFrameInInk (frame in ink, the cross flipped)
  bool ShortFigure() const { return TopRow > 0; }
};

// The fit for a detected graphics driver (DetectGraph's number); the short
// figure only on EGA with the "L" option. Adapter kNone for any other driver.
MapAdapterFit MapFitForDriver(int driver, bool shortFigureAsked);
