// Shared set-up for the calculator's tests: inputs into the global record,
// and the printer listing captured in a file.
#pragma once
#include <string>
#include <vector>

// Sets the station, bearing, latitude and spacings and derives their values.
void SetCalculatorInputs(double stationLat, double stationLon, double bearing, double crossingLat,
                         double spacingDeg = 10, double spacingMm = 50);
// Points PC_PRINTER at a fresh file and returns its path.
std::string CapturePrinterToFile(const std::string& name);
// The lines of a text file (without line ends).
std::vector<std::string> FileLines(const std::string& path);
