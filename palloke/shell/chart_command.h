// palloke --azimuthal-chart FILE [--station LOCATOR]: the printable chart
// written without opening a screen, then the end.
#pragma once

// The chart's options, each followed by its value as the next argument.
constexpr char kChartOption[] = "--azimuthal-chart";
constexpr char kStationOption[] = "--station";

// Whether the arguments ask for the chart.
bool AsksForChart(int argc, char** argv);
// Writes the chart the arguments ask for: 0 when written, 2 with a message
// on standard error for wrong arguments, a missing map or station, or a
// file that cannot be written.
int MakeChartFromArguments(int argc, char** argv);
