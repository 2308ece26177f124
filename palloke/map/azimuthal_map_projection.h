// The azimuthal map: the world centred on the station, where every
// great circle through the station is a straight line from the centre,
// its angle from the top the bearing and its length the distance; the rim
// is the antipode. A projection of map_projection.h for any adapter fit.
#pragma once
#include <memory>

#include "palloke/map/azimuthal_equidistant.h"
#include "palloke/map/map_projection.h"

class AzimuthalMapProjection final : public MapProjection {
 public:
  explicit AzimuthalMapProjection(const MapAdapterFit& fit);

  bool Shows(const GeoPoint& position) const override;
  MapPixel PixelOf(const GeoPoint& position) const override;
  std::optional<GeoPoint> PositionAt(MapPixel pixel) const override;
  std::vector<std::vector<MapPixel>> TraceOf(const std::vector<GeoPoint>& line) const override;
  std::vector<MapPixel> DayNightDots(const std::vector<DayNightPair>& line) const override;
  bool ShowsLongPath() const override { return true; }
  int MarkRowStep() const override { return Fit.RowsPerDegree; }

  void DrawFigure(const MapRun* runs, int count) const override;
  bool OffersGrid() const override { return false; }
  void DrawGrid() const override {}
  void DrawGridLabels() const override {}
  MapTextPlaces TextPlaces() const override;

  GeoDegrees CursorStart(const GeoDegrees& station) const override;
  GeoDegrees CursorAfterStepKey(const GeoDegrees& at, CursorStepKey key) const override;
  GeoDegrees CursorMoved(const GeoDegrees& at, CursorArrow arrow, CursorStepKey step) const override;

  // The plane of the station's map (the station as it stands now).
  const AzimuthalEquidistant& Plane() const;

 private:
  MapAdapterFit Fit;
  DiscFit Disc;
  // Built for the station when first asked; the station is chosen after
  // the adapter fit.
  mutable std::unique_ptr<AzimuthalEquidistant> PlaneForStation;
  // The cursor's point on the plane, kept with the position it gave: the
  // antipode's position has no bearing, so the cursor on the rim must step
  // back the way it came.
  mutable PlanePointKm CursorPoint;
  mutable GeoDegrees CursorPointPosition{1000, 1000};
};

std::unique_ptr<MapProjection> MakeAzimuthalMapProjection(const MapAdapterFit& fit);
