// Typing a position as coordinates, in decimal degrees or aaa.mmss: the
// full-screen station dialog or the prompt-row target dialog.
#pragma once

enum CoordinateVariant { StationCoordinates, TargetCoordinates };

// Asks for the form (D or A), latitude and longitude, and stores the
// position with SetStationPosition or SetTargetPosition (the longitude
// wrapped once).
void EnterCoordinates(CoordinateVariant variant);
