// The printable azimuthal chart: the station's azimuthal equidistant map
// with its rings and spokes on an A4 page, as SVG or PNG, for the wall of
// the shack (palloke --azimuthal-chart FILE --station LOCATOR).
#pragma once
#include <string>

#include "palloke/map/map_projection.h"

struct ChartStation {
  double LatDeg;     // degrees north
  double LonDeg;     // degrees east
  std::string Name;  // the locator or the station's name, CP437
};

// Writes the chart to `path` (by its ending: .svg or .png). False, with
// the reason in `error`, for another ending or a file that cannot be written.
bool WriteAzimuthalChart(const std::string& path, const ChartStation& station, const MapRun* runs, int count,
                         std::string& error);
