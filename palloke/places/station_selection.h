// The start-up question where the station is: by locator, from the
// alternative stations of QTH.DTA, or by coordinates.
#pragma once

// Sets the station position (degrees, radians, sine, cosine),
// State.StationName and State.StationSource; leaves the screen cleared.
// A missing QTH.DTA ends the program through MissingFileExit.
void SelectStation();
