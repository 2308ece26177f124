#include "palloke/map/azimuthal_equidistant.h"

#include <algorithm>
#include <cmath>

namespace {

// Three prompt rows above the disc, the station line (row 23) below it.
constexpr int kRowsAbove = 3;
constexpr int kLastRowAbove = 22;
// Pixels kept between the rim and the edge of the room for the bearing
// numbers (8 pixels of the font and a gap).
constexpr int kLabelRoom = 12;
// The monitor shows every adapter's screen on a 4:3 area as wide as 640.
constexpr double kMonitorHeight = 480;

double WrapLon(double lonRad) {
  while (lonRad > kPi) lonRad -= 2 * kPi;
  while (lonRad < -kPi) lonRad += 2 * kPi;
  return lonRad;
}

}  // namespace

DiscFit FitDisc(int screenWidth, int screenHeight, int cellRows) {
  const double top = kRowsAbove * cellRows, bottom = kLastRowAbove * cellRows;
  // Monitor units a pixel down, with a pixel across as one unit.
  const double pixelHeight = kMonitorHeight / screenHeight * screenWidth / 640.0;
  DiscFit disc;
  disc.CentreX = screenWidth / 2;
  disc.CentreY = std::floor((top + bottom) / 2);
  disc.RadiusY = std::floor((bottom - top) / 2) - kLabelRoom;
  disc.RadiusX = std::min(disc.RadiusY * pixelHeight, screenWidth / 2.0 - 4 * kLabelRoom);
  return disc;
}

double PlaneDistanceKm(const PlanePointKm& point) { return std::hypot(point.EastKm, point.NorthKm); }

AzimuthalEquidistant::AzimuthalEquidistant(double centreLatRad, double centreLonRad, const DiscFit& disc)
    : centreLatRad_(centreLatRad),
      centreLonRad_(centreLonRad),
      sinCentreLat_(std::sin(centreLatRad)),
      cosCentreLat_(std::cos(centreLatRad)),
      disc_(disc) {}

PlanePointKm AzimuthalEquidistant::PlaneOf(double latRad, double lonRad) const {
  const double dLon = lonRad - centreLonRad_;
  const double sinLat = std::sin(latRad), cosLat = std::cos(latRad);
  const double east = cosLat * std::sin(dLon);
  const double north = cosCentreLat_ * sinLat - sinCentreLat_ * cosLat * std::cos(dLon);
  const double cosArc = sinCentreLat_ * sinLat + cosCentreLat_ * cosLat * std::cos(dLon);
  // atan2 keeps the arc exact near the centre and near the antipode alike.
  const double sinArc = std::hypot(east, north);
  const double arc = std::atan2(sinArc, cosArc);
  if (sinArc < 1e-12) return cosArc > 0 ? PlanePointKm{} : PlanePointKm{0, kAntipodeDistanceKm};
  const double scale = kEarthRadiusKm * arc / sinArc;
  return PlanePointKm{east * scale, north * scale};
}

void AzimuthalEquidistant::PositionOf(const PlanePointKm& point, double& latRad, double& lonRad) const {
  const double distance = std::min(PlaneDistanceKm(point), kAntipodeDistanceKm);
  if (distance == 0) {
    latRad = centreLatRad_;
    lonRad = centreLonRad_;
    return;
  }
  const double arc = distance / kEarthRadiusKm;
  const double bearing = std::atan2(point.EastKm, point.NorthKm);
  const double sinArc = std::sin(arc), cosArc = std::cos(arc);
  const double sinLat = sinCentreLat_ * cosArc + cosCentreLat_ * sinArc * std::cos(bearing);
  latRad = std::asin(std::clamp(sinLat, -1.0, 1.0));
  const double dLon = std::atan2(std::sin(bearing) * sinArc * cosCentreLat_, cosArc - sinCentreLat_ * std::sin(latRad));
  lonRad = WrapLon(centreLonRad_ + dLon);
}

void AzimuthalEquidistant::PixelOfPlane(const PlanePointKm& point, int16_t& x, int16_t& y) const {
  x = static_cast<int16_t>(std::lround(disc_.CentreX + point.EastKm / kAntipodeDistanceKm * disc_.RadiusX));
  y = static_cast<int16_t>(std::lround(disc_.CentreY - point.NorthKm / kAntipodeDistanceKm * disc_.RadiusY));
}

PlanePointKm AzimuthalEquidistant::PlaneOfPixel(double x, double y) const {
  return PlanePointKm{(x - disc_.CentreX) / disc_.RadiusX * kAntipodeDistanceKm,
                      (disc_.CentreY - y) / disc_.RadiusY * kAntipodeDistanceKm};
}

void AzimuthalEquidistant::PixelOf(double latRad, double lonRad, int16_t& x, int16_t& y) const {
  PixelOfPlane(PlaneOf(latRad, lonRad), x, y);
}
