// The world map: longitude and latitude drawn to scale (equirectangular),
// the projection of the map file itself. Longitude 0 is the middle column
// and 1.6 pixels a degree puts the 360 degrees on 576 pixels, just inside
// the frame's inner lines at columns 30 and 610; rows run the fit's rows a
// degree up from the equator, and the figure ends at 75 degrees north and
// south. The map file's runs are in these columns, one run a degree row.
#pragma once
#include <memory>

#include "palloke/map/map_projection.h"

constexpr int kMeridianColumn = 320;
constexpr double kMapPixelsPerDegreeLon = 1.6;
constexpr double kMapLatLimitDeg = 75;

class WorldMapProjection final : public MapProjection {
 public:
  explicit WorldMapProjection(const MapAdapterFit& fit);

  bool Shows(const GeoPoint& position) const override;
  MapPixel PixelOf(const GeoPoint& position) const override;
  MapPixel PixelOfDegrees(const GeoDegrees& position) const override;
  std::optional<GeoPoint> PositionAt(MapPixel pixel) const override;
  std::vector<std::vector<MapPixel>> TraceOf(const std::vector<GeoPoint>& line) const override;
  int MarkRowStep() const override { return Fit.RowsPerDegree; }

  void DrawFigure(const MapRun* runs, int count) const override;
  bool OffersGrid() const override;
  void DrawGrid() const override;
  void DrawGridLabels() const override;
  MapTextPlaces TextPlaces() const override;

  GeoDegrees CursorStart(const GeoDegrees& station) const override;
  GeoDegrees CursorAfterStepKey(const GeoDegrees& at, CursorStepKey key) const override;
  GeoDegrees CursorMoved(const GeoDegrees& at, CursorArrow arrow, CursorStepKey step) const override;

  // Screen row of the equator.
  double EquatorY() const { return EquatorRow; }

 private:
  MapAdapterFit Fit;
  double EquatorRow;        // 100 rows of the fit's degrees below the top, plus its top row
  double PixelsPerRadianX;  // 1.6 pixels a degree
  double PixelsPerRadianY;  // the fit's rows a degree
  double LatLimitRad;       // 75 degrees
};

std::unique_ptr<MapProjection> MakeWorldMapProjection(const MapAdapterFit& fit);
