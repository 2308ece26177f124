// The azimuthal equidistant projection on the program's own sphere (a
// circle of 40 000 km), centred on the station: the straight line from the
// centre is the great circle, its angle from the top the bearing and its
// length the distance; the rim is the antipode. The plane is in kilometres
// east and north of the centre; the disc is fitted to the screen so that
// it is round on the monitor whatever the adapter's pixels.
#pragma once
#include <cstdint>

#include "common/math_constants.h"

// The program's earth: 360 degrees of arc are 40 000 km (0.009 degrees a
// kilometre), so its radius is 40 000 / 2 pi = 6366.198 km.
constexpr double kEarthCircleKm = 40000;
constexpr double kEarthRadiusKm = kEarthCircleKm / (2 * kPi);
constexpr double kAntipodeDistanceKm = kEarthCircleKm / 2;

// A point of the map's plane: kilometres east and north of the centre.
struct PlanePointKm {
  double EastKm = 0;
  double NorthKm = 0;
};

// The disc on the screen: its centre and its radius in pixels across and
// down (they differ where the adapter's pixels are not square).
struct DiscFit {
  double CentreX = 0;
  double CentreY = 0;
  double RadiusX = 0;
  double RadiusY = 0;
};

// The largest disc that is round on a 4:3 monitor between the three
// prompt rows at the top and the station line (text row 23), with room
// round the rim for the bearing numbers. `cellRows` is the height of a
// text row in pixels.
DiscFit FitDisc(int screenWidth, int screenHeight, int cellRows);

class AzimuthalEquidistant {
 public:
  AzimuthalEquidistant(double centreLatRad, double centreLonRad, const DiscFit& disc);

  // The plane point of a position. The antipode itself has no direction:
  // it is put at the top of the rim.
  PlanePointKm PlaneOf(double latRad, double lonRad) const;
  // The position of a plane point within the rim (farther points are taken
  // on the same bearing at the rim); longitude in -pi..pi.
  void PositionOf(const PlanePointKm& point, double& latRad, double& lonRad) const;
  // Screen pixel of a plane point (rounded) and the plane point of a pixel.
  void PixelOfPlane(const PlanePointKm& point, int16_t& x, int16_t& y) const;
  PlanePointKm PlaneOfPixel(double x, double y) const;
  void PixelOf(double latRad, double lonRad, int16_t& x, int16_t& y) const;

  const DiscFit& Disc() const { return disc_; }
  double CentreLatRad() const { return centreLatRad_; }
  double CentreLonRad() const { return centreLonRad_; }

 private:
  double centreLatRad_, centreLonRad_;
  double sinCentreLat_, cosCentreLat_;
  DiscFit disc_;
};

// The distance of a plane point from the centre, km.
double PlaneDistanceKm(const PlanePointKm& point);
