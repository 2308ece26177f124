// Helpers for the map tests: a PALLOKE state set up for one map layout, a
// small map file written into a temporary data folder, and framebuffer
// snapshots.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/pc_state.h"

struct FixtureRun { int Row, XStart, XEnd; };

// One pixel a test expects, and what it shows when that is not plain.
struct PixelCase { int X, Y, Colour; const char* Why = ""; };
// Checks each pixel of the table; a failure names its pixel.
void ExpectPixels(std::initializer_list<PixelCase> cases);

// Fresh state and constants, the adapter detected as `adapter` with the
// start option, map colour 10.
void SetUpMapLayout(Adapter adapter, const char* option = "");
// Writes KARPISTE.DTA from the runs (then `tail` raw bytes) into a new
// folder and points PALLOKE_DATA at it.
void WriteFixtureMap(const std::vector<FixtureRun>& runs, const std::string& tail = "");
// Points PALLOKE_DATA at the shipped data folder.
void UseShippedData();
// The framebuffer as it stands (only the adapter's rows and columns).
std::vector<uint8_t> FramebufferCopy();
// A checksum of the framebuffer (FNV-1a over the adapter's pixels).
uint64_t FramebufferChecksum();
// Whether the pixel lies in a character cell without text (below row 25
// of the text screen there are no cells).
bool TextFreeAt(int x, int y);
// The sun's position as the overlay reads it: declination and sub-solar
// longitude, degrees.
void SetSunPosition(double declinationDeg, double subsolarLonDeg);
// Opens a map screen without a map file: graphics, ink, paper, nothing drawn.
void OpenBlankMapScreen();
