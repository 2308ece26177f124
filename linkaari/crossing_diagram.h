// The text-screen diagram of one crossing point between the two map lines
// around it, with its distance from the nearer line.
#pragma once

// Brings CrossingLon into -180...180, clears the screen and draws the point;
// sets NearMeridian, ReferenceMeridian, OffsetMm, OffsetDirection,
// ArrowText and PointColumn.
void ShowCrossingDiagram();
