// The map cursor: the user moves an X over the map with the arrow keys in
// steps chosen with F1, F2 and F3 and picks the position with F4.
#pragma once

// The target picked with the cursor: `line1` and `line3` on the prompt rows
// with the step keys between, the cursor loop, then the pick (as picked,
// not wrapped) as the target position.
void PickTargetOnMap(const char* line1, const char* line3);
// Runs the cursor loop; leaves the pick in CursorLat, CursorLon and its
// pixel in CursorX, CursorY.
void RunMapCursor();
// The step keys' line (prompt row 2) of the map in use.
void WriteCursorStepsLine();
// The cursor X's pixel for its position on the map in use (after a switch
// of map); a running cursor gets the map's F3 step.
void PlaceCursorForMap();
// The step keys' line (prompt row 2) of the map in use.
void WriteCursorStepsLine();
// The cursor X's pixel for its position on the map in use (after a switch
// of map); a running cursor gets the map's F3 step.
void PlaceCursorForMap();
// Reads one key event into KeyFirst and KeySecond: a function or cursor key
// gives 0 and its scan code; an ordinary key gives 0 and its character code
// and drops the code read after it.
void ReadKeyEvent();
