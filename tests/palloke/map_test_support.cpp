/*
 * Prepares what the map tests run on: a fresh PC and program state for one adapter, a data folder
 * named by PALLOKE_DATA, and a graphics screen whose pixels can be read back. SetUpMapLayout goes
 * first, since it replaces State. OpenBlankMapScreen then takes driver, mode and map colour from
 * that State, and SetSunPosition its degrees per radian.
 */
#include "tests/palloke/map_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "common/formats/map_record.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "palloke/shell/startup_dialogs.h"
#include "tests/support/headless_fixture.h"

void SetUpMapLayout(Adapter adapter, const char* option) {
  ResetHeadlessPc();
  State = ProgramState{};
  if (*option) State.StartOption.Assign(option);
  State.VersionDate.Assign("03.11.93");
  SetConstants();
  Pc.DetectedAdapter = adapter;
  // Queued ahead of DetectAdapter, so a key is there if it waits for one.
  QueueKeys("x");
  DetectAdapter();
  ClrScr();  // as the main loop does before the map is drawn
  State.MapColour = 10;
}

void WriteFixtureMap(const std::vector<FixtureRun>& runs, const std::string& tail) {
  static int serial = 0;
  // Process id and serial number together keep parallel test runs, and several maps in one run, in
  // separate folders.
  const std::string folder = "/tmp/palloke_map_fixture_" + std::to_string(getpid()) + "_" + std::to_string(++serial);
  std::system(("mkdir -p " + folder).c_str());
  FILE* file = std::fopen((folder + "/KARPISTE.DTA").c_str(), "wb");
  for (const auto& run : runs) {
    uint8_t bytes[kMapRecordBytes];
    EncodeMapRecord(MapRecord{0x5A5A, static_cast<int16_t>(run.Row), static_cast<int16_t>(run.XStart),
                              static_cast<int16_t>(run.XEnd)},
                    bytes);
    std::fwrite(bytes, sizeof bytes, 1, file);
  }
  // Written by size, so the tail may hold zero bytes or only part of a record.
  std::fwrite(tail.data(), 1, tail.size(), file);
  std::fclose(file);
  setenv("PALLOKE_DATA", folder.c_str(), 1);
}

void UseShippedData() { setenv("PALLOKE_DATA", SOURCE_DIR "/data", 1); }

std::vector<uint8_t> FramebufferCopy() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < Pc.Graphics.Height; ++y)
    pixels.insert(pixels.end(), Pc.Graphics.Pixels[y], Pc.Graphics.Pixels[y] + Pc.Graphics.Width);
  return pixels;
}

uint64_t FramebufferChecksum() {
  uint64_t hash = 1469598103934665603ull;
  for (uint8_t pixel : FramebufferCopy()) hash = (hash ^ pixel) * 1099511628211ull;
  return hash;
}

void OpenBlankMapScreen() {
  // Local copies go to InitGraph, so State keeps its own driver and mode.
  int driver = State.GraphDriver, mode = State.GraphMode;
  InitGraph(driver, mode, "");
  State.MapInk = MapFitInUse().TwoColour ? 1 : State.MapColour;
  State.MapPaper = 0;
}

void SetSunPosition(double declinationDeg, double subsolarLonDeg) {
  // The angle, its sine and its cosine are stored separately and must be changed together.
  State.SunDeclinationRad = declinationDeg / State.DegreesPerRadian;
  State.SunSinDec = std::sin(State.SunDeclinationRad);
  State.SunCosDec = std::cos(State.SunDeclinationRad);
  State.SubsolarLonRad = subsolarLonDeg / State.DegreesPerRadian;
}

bool TextFreeAt(int x, int y) {
  const int row = y / CellHeight() + 1;
  // The row is tested first, so ScreenChar is not asked for a row below the text screen. With
  // cells 16 pixels high, y = 400 gives row 26.
  return row > kScreenRows || ScreenChar(x / 8 + 1, row) == ' ';
}

void ExpectPixels(std::initializer_list<PixelCase> cases) {
  for (const PixelCase& c : cases)
    EXPECT_EQ(c.Colour, GetPixel(c.X, c.Y)) << "(" << c.X << ", " << c.Y << ") " << c.Why;
}
