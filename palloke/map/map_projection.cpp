/*
 * Holds the one adapter fit and the one projection that the map code shares, and supplies the
 * default conversions a projection may override. Both are created on first use, the projection
 * from the fit of that moment.
 */
#include "palloke/map/map_projection.h"

#include <cassert>
#include <utility>

#include "palloke/map/world_map_projection.h"
#include "palloke/typed_constants.h"
#include "platform/pc.h"

namespace {

// Until the start-up has chosen, the VGA's world map, so that nothing
// drawn before the choice needs a projection of its own.
MapAdapterFit& Fit() {
  static MapAdapterFit fit = MapFitForDriver(kDriverVga, false);
  return fit;
}

std::unique_ptr<MapProjection>& Current() {
  static std::unique_ptr<MapProjection> current = MakeWorldMapProjection(Fit());
  return current;
}

}  // namespace

MapPixel MapProjection::PixelOfDegrees(const GeoDegrees& position) const {
  return PixelOf(GeoPoint{position.Lat / kDegreesPerRadianAsTyped, position.Lon / kDegreesPerRadianAsTyped});
}

std::vector<MapPixel> MapProjection::DayNightDots(const std::vector<DayNightPair>& line) const {
  std::vector<MapPixel> dots;
  for (const DayNightPair& pair : line) {
    const bool eveningShown = Shows(pair.Evening);
    if (eveningShown) dots.push_back(PixelOf(pair.Evening));
    // The test of eveningShown comes first because dots.back() is this pair's evening pixel only
    // then; otherwise the list may be empty.
    if (Shows(pair.Morning) && (!eveningShown || PixelOf(pair.Morning) != dots.back()))
      dots.push_back(PixelOf(pair.Morning));
  }
  return dots;
}

const MapProjection& MapProjectionInUse() {
  assert(Current());
  return *Current();
}

// Destroys the previous projection, so a reference obtained earlier from MapProjectionInUse must
// not be used after this call.
void UseMapProjection(std::unique_ptr<MapProjection> projection) { Current() = std::move(projection); }

const MapAdapterFit& MapFitInUse() { return Fit(); }

// Does not rebuild a projection that already exists; one made for the new fit has to be set with
// UseMapProjection.
void UseMapFit(const MapAdapterFit& fit) { Fit() = fit; }
