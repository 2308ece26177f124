// Benchmark: the first drawing of the azimuthal map (the disc, rings,
// spokes, the station cross, shown in the backend's window) on each
// adapter, and the world map drawn from a map file at the format's
// extremes against the shipped one. Fails when the azimuthal map's first
// drawing takes 100 ms or more. Not a test: bench/azimuthal_map.sh runs it
// in a window on a private Xvfb (PC_DISPLAY=sdl), or headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "palloke/geodesy/angles.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/shell/startup_dialogs.h"
#include "platform/backend.h"

namespace {

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// One drawing of the map screen from a fresh start: the file read, the
// screen opened, the map and the station drawn and shown.
double DrawOnce(Adapter adapter, MapViewKind view) {
  if (Pc.Graphics.Open) CloseGraph();
  State = ProgramState{};
  SetConstants();
  Pc.DetectedAdapter = adapter;
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  State.GraphDriver = static_cast<int16_t>(driver);
  State.GraphMode = static_cast<int16_t>(mode);
  State.MapView = view;
  ChooseMapFit(driver);
  State.MapColour = kLightGreen;
  State.StartOption.Assign("R");
  State.VersionDate.Assign("03.11.93");
  State.Station = PositionAt(60.1875, 25.0417);
  const auto start = std::chrono::steady_clock::now();
  LoadAndDrawMap();
  DrawStationMark();
  ActiveBackend->Present();
  return Milliseconds(start);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double MedianOf(int runs, Adapter adapter, MapViewKind view) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(DrawOnce(adapter, view));
  return Median(times);
}

// KARPISTE.DTA with the shipped map's rows, every run stretched over the
// format's whole range.
std::string WriteExtremeMap(const std::string& shipped) {
  const std::string folder = std::filesystem::temp_directory_path() / "azimuthal_bench_map";
  std::filesystem::create_directories(folder);
  std::ifstream in(shipped + "/KARPISTE.DTA", std::ios::binary);
  std::ofstream out(folder + "/KARPISTE.DTA", std::ios::binary);
  char record[8];
  while (in.read(record, sizeof record)) {
    const int16_t row = static_cast<int16_t>((record[2] & 0xFF) | (record[3] << 8));
    if (row != 0) {
      record[4] = 0x00, record[5] = static_cast<char>(0x80);  // -32768
      record[6] = static_cast<char>(0xFF), record[7] = 0x7F;  // 32767
    }
    out.write(record, sizeof record);
  }
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string data = argc > 1 ? argv[1] : "data";
  setenv("PALLOKE_DATA", data.c_str(), 1);
  if (!std::getenv("PC_DISPLAY")) setenv("PC_DISPLAY", "headless", 1);
  StartPc("palloke");
  const int runs = 15;
  struct Case {
    const char* name;
    Adapter adapter;
  };
  bool failed = false;
  for (const Case& c : {Case{"VGA", Adapter::Vga}, Case{"EGA", Adapter::Ega}, Case{"CGA", Adapter::Cga}}) {
    const double first = DrawOnce(c.adapter, MapViewKind::kAzimuthal);
    const double median = MedianOf(runs, c.adapter, MapViewKind::kAzimuthal);
    std::printf("azimuthal map, %s: first drawing %.1f ms, median of %d %.1f ms (limit 100 ms)\n", c.name, first, runs,
                median);
    failed = failed || first >= 100 || median >= 100;
  }
  const double shipped = MedianOf(runs, Adapter::Vga, MapViewKind::kWorld);
  setenv("PALLOKE_DATA", WriteExtremeMap(data).c_str(), 1);
  const double extreme = MedianOf(runs, Adapter::Vga, MapViewKind::kWorld);
  std::printf("world map, VGA: shipped map %.1f ms, every run from -32768 to 32767 %.1f ms\n", shipped, extreme);
  if (Pc.Graphics.Open) CloseGraph();
  ClrScr();  // a cleared screen closes the window at once
  ExitProgram(failed ? 1 : 0);
}
