// The figure of the azimuthal map: land and sea of the map file seen from
// the station, the rim (the antipode), the range rings every 5000 km and
// the spokes every 30 degrees with their numbers.
#pragma once
#include <cstdint>
#include <vector>

#include "palloke/map/azimuthal_equidistant.h"
#include "palloke/map/map_projection.h"

// The map file's runs as a raster in the world map's columns and degree
// rows, each run clipped to the raster before it is set, so that a run
// of the format's extremes costs no more than the columns it covers.
class LandRaster {
 public:
  LandRaster(const MapRun* runs, int count);
  // Whether the position (degrees) is land on the map file.
  bool LandAt(double latDeg, double lonDeg) const;

 private:
  std::vector<uint8_t> cells_;
};

struct AzimuthalColours {
  int Ink;    // the land, the rings and spokes (flipped like the grid)
  int Paper;  // the sea and the screen round the disc
  int Frame;  // the rim and the numbers
};

// Every pixel from the top of the disc's room (below the prompt rows) to
// the bottom of the screen is drawn anew: land or sea inside the disc,
// paper outside it; then the rim, rings, spokes and numbers.
void DrawAzimuthalFigure(const AzimuthalEquidistant& projection, const LandRaster& land,
                         const AzimuthalColours& colours, int firstRow);
// The pixels of the dotted range rings and spokes (one of each place),
// for the figure and its tests.
std::vector<std::pair<int, int>> AzimuthalGuidePixels(const DiscFit& disc);
