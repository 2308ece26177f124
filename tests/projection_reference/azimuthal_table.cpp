// Reads lines and writes the program's azimuthal map for them, so that a
// script can hold them against an independent projection library:
//   F clat clon lat lon      ->  F clat clon lat lon  vga-x vga-y ega-x ega-y cga-x cga-y  east-km north-km
//   I clat clon east north   ->  I clat clon east north  lat lon
//   D                        ->  D  then each adapter's disc: centre x, centre y, radius x, radius y
// (degrees north and east; plane kilometres east and north of the centre).
#include <cstdio>

#include "common/math_constants.h"
#include "palloke/map/azimuthal_equidistant.h"

namespace {

constexpr double kRad = kPi / 180;
const DiscFit kDiscs[3] = {FitDisc(640, 480, 16), FitDisc(640, 350, 14), FitDisc(640, 200, 8)};

}  // namespace

int main() {
  char kind = 0;
  double clat = 0, clon = 0, a = 0, b = 0;
  while (std::scanf(" %c", &kind) == 1) {
    if (kind == 'D') {
      std::printf("D");
      for (const DiscFit& disc : kDiscs)
        std::printf(" %.6f %.6f %.6f %.6f", disc.CentreX, disc.CentreY, disc.RadiusX, disc.RadiusY);
      std::printf("\n");
      continue;
    }
    if (std::scanf("%lf %lf %lf %lf", &clat, &clon, &a, &b) != 4) {
      std::fprintf(stderr, "a line of %c wants four numbers\n", kind);
      return 2;
    }
    if (kind == 'F') {
      std::printf("F %.6f %.6f %.6f %.6f", clat, clon, a, b);
      PlanePointKm point{};
      for (const DiscFit& disc : kDiscs) {
        const AzimuthalEquidistant projection(clat * kRad, clon * kRad, disc);
        int16_t x = 0, y = 0;
        projection.PixelOf(a * kRad, b * kRad, x, y);
        point = projection.PlaneOf(a * kRad, b * kRad);
        std::printf(" %d %d", x, y);
      }
      std::printf(" %.6f %.6f\n", point.EastKm, point.NorthKm);
    } else if (kind == 'I') {
      const AzimuthalEquidistant projection(clat * kRad, clon * kRad, kDiscs[0]);
      double lat = 0, lon = 0;
      projection.PositionOf(PlanePointKm{a, b}, lat, lon);
      std::printf("I %.6f %.6f %.6f %.6f %.9f %.9f\n", clat, clon, a, b, lat / kRad, lon / kRad);
    } else {
      std::fprintf(stderr, "unknown line kind %c\n", kind);
      return 2;
    }
  }
  return 0;
}
