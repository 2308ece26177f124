/*
 * Runs the chart option from the command line to the written file: MakeChartFromArguments parses
 * the arguments, settles the station, reads the map runs and calls WriteAzimuthalChart. The first
 * step that fails returns through Refuse, with one message and the value 2, so no later step runs.
 * A station given as a locator wins over the one in QTH.DTA, which is then not opened.
 */
#include "palloke/shell/chart_command.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/formats/map_record.h"
#include "common/formats/place_records.h"
#include "palloke/geodesy/locator.h"
#include "palloke/map/azimuthal_chart.h"
#include "palloke/map/map_drawing.h"
#include "palloke/places/place_files.h"
#include "platform/pc.h"

namespace {

int Refuse(const std::string& message) {
  std::fprintf(stderr, "palloke: %s\n", message.c_str());
  return 2;
}

// The first station of QTH.DTA; false when the file or its first slot is empty.
bool FirstStation(ChartStation& station) {
  std::FILE* file = OpenDataFile("QTH.DTA");
  if (!file) return false;
  // Zeroed first, so a read that stores nothing leaves length 0 and fails the name test below.
  StationRecord record{};
  ReadStationRecord(file, 0, record);
  std::fclose(file);
  if (record.Name.Length <= 1) return false;
  station = ChartStation{record.Lat, record.Lon, std::string(record.Name.c_str(), record.Name.Length)};
  return true;
}

}  // namespace

bool AsksForChart(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], kChartOption) == 0) return true;
  return false;
}

int MakeChartFromArguments(int argc, char** argv) {
  std::string path, locator;
  // The ++i below consumes the value, so i lands on options only. With --azimuthal-chart a.svg
  // --station KP20LE, i is 1, then 3; a repeated option keeps its last value.
  for (int i = 1; i < argc; ++i) {
    const bool chart = std::strcmp(argv[i], kChartOption) == 0, station = std::strcmp(argv[i], kStationOption) == 0;
    if (!chart && !station) return Refuse(std::string("unknown argument with ") + kChartOption + ": " + argv[i]);
    if (i + 1 >= argc) return Refuse(std::string(argv[i]) + " wants a value");
    (chart ? path : locator) = argv[++i];
  }
  if (path.empty()) return Refuse(std::string(kChartOption) + " wants a file name ending in .svg or .png");
  ChartStation station{};
  if (!locator.empty()) {
    for (char& c : locator) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (locator.size() != 6 || !LocatorIsValid(locator.c_str()))
      return Refuse("--station wants a six-character locator such as KP20LE, not " + locator);
    const LatLonDeg position = PositionOfLocator(locator.c_str());
    station = ChartStation{position.LatDeg, position.LonDeg, locator};
  } else if (!FirstStation(station)) {
    return Refuse("no station: QTH.DTA is missing or its first station is empty (give --station LOCATOR)");
  }
  std::vector<MapRun> runs(kMapRunLimit);
  const int count = ReadMapRuns(runs.data(), kMapRunLimit);
  // Only a negative count is taken as a missing file; a count of 0 still goes on to the chart.
  if (count < 0) return Refuse("the map file is missing: " + DataFilePath("KARPISTE.DTA"));
  std::string error;
  if (!WriteAzimuthalChart(path, station, runs.data(), count, error)) return Refuse(error);
  return 0;
}
