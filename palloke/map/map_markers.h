// Marks over the world map: the station's dotted cross with the station
// line, the target X with its readout, and the removal of the great-circle
// path. Each is drawn with the map's pixel flips, so drawing it again at the
// same place takes it away.
#pragma once

// The map screen for a target: the map read and drawn on first use (the
// prompt rows then move to rows 1 to 3), then the station cross once.
void ShowMapWithStation();
// The station cross (once) and the station line.
void DrawStationMark();
// Draws the target X where it is absent, removes it where it stands, and
// writes the target readout.
void ToggleTargetMark();
// Whether the target X lies where the map does not show it (the readout
// then says so).
bool TargetMarkOffMap();
// Flips the recorded great-circle path back and clears readout rows 18-21
// and the long-path line under them.
void EraseMapPath();
// Writes a text in a character cell over the map.
void WriteMapText(int column, int row, const char* text);

// The rows of the target readout box below its first ("KOHDE:"), where
// the projection in use places it.
constexpr int kReadoutNoteRow = 1;  // "Ulkona kartalta", the cursor's step key, the picked target's name
constexpr int kReadoutNameRow = 2;  // the target's name, or the cursor's locator
constexpr int kReadoutLatRow = 3;
constexpr int kReadoutLonRow = 4;
constexpr int kReadoutLongPathRow = 5;
// Writes a text `columnOffset` cells right of the readout's column,
// `rowOffset` rows below its first.
void WriteReadoutText(int rowOffset, const char* text, int columnOffset = 0);
// Blanks the readout rows below "KOHDE:" (16 cells each).
void ClearReadoutRows();
