// The whole interactive calculator: start screen, printer choice, station
// and map spacing, then bearings and latitudes until the user stops.
#pragma once

// Runs the dialog; returns when the user chose X (the printer listing is
// finished by then).
void RunCalculator();

// The steps, for tests that drive one step of the dialog.
void ShowStartScreen();
void ChoosePrinter();
void ReadStationAndSpacing();
void ReadBearing();
void ReadLatitudeAndSpacingMm();
void ShowCrossingPoints();
void ChooseNextEntry();
