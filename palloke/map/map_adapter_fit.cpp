/*
 * Chooses the map's screen size, rows per degree and frame colour from the graphics driver number.
 */
#include "palloke/map/map_adapter_fit.h"

#include "platform/pc.h"

MapAdapterFit MapFitForDriver(int driver, bool shortFigureAsked) {
  MapAdapterFit fit{};
  fit.ScreenWidth = 640;
  fit.FrameColour = kFrameInInk;
  fit.RowsPerDegree = 1;
  if (driver == kDriverVga) {
    fit.Adapter = MapAdapterKind::kVga;
    fit.ScreenHeight = 480;
  } else if (driver == kDriverEga) {
    fit.Adapter = MapAdapterKind::kEga;
    fit.ScreenHeight = 350;
  } else if (driver == kDriverCga) {
    fit.Adapter = MapAdapterKind::kCga;
    fit.ScreenHeight = 200;
    fit.TwoColour = true;
    // Returns before the tall figure's settings below, so one row per degree and the ink frame
    // stay.
    return fit;
  } else {
    return MapAdapterFit{};
  }
  // VGA ignores shortFigureAsked and takes two rows per degree.
  if (fit.Adapter == MapAdapterKind::kEga && shortFigureAsked) {
    fit.TopRow = 20;
  } else {
    fit.RowsPerDegree = 2;
    fit.FrameColour = kLightRed;
  }
  return fit;
}
