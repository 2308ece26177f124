/*
 * Puts known inputs into the global Calculator record and turns printer output into a file that
 * tests read back line by line.
 */
#include "tests/linkaari/linkaari_test_support.h"

#include <cstdlib>
#include <cstdio>
#include <fstream>

#include "linkaari/calculator_state.h"
#include "linkaari/crossings.h"

void SetCalculatorInputs(double stationLat, double stationLon, double bearing, double crossingLat,
                         double spacingDeg, double spacingMm) {
  Calculator = CalculatorState{};
  Calculator.RadiansPerDegree = 3.14159265358979323846 / 180;
  Calculator.StationLat = stationLat;
  Calculator.StationLon = stationLon;
  Calculator.LineBearing = bearing;
  Calculator.CrossingLat = crossingLat;
  Calculator.MeridianSpacingDeg = spacingDeg;
  Calculator.MeridianSpacingMm = spacingMm;
  // These take no arguments and work from the record, so they run after all the inputs are stored.
  DeriveStationValues();
  DeriveBearingValues();
  DeriveCrossingLatValues();
}

std::string CapturePrinterToFile(const std::string& name) {
  const std::string path = std::string(BUILD_DIR) + "/linkaari_test_" + name + ".txt";
  std::remove(path.c_str());
  // The setting outlasts the test: later tests in the same process keep this printer target until
  // another call changes it.
  setenv("PC_PRINTER", ("file:" + path).c_str(), 1);
  return path;
}

std::vector<std::string> FileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}
