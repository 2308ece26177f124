// The map screen: the map file read into memory, the graphics screen with
// the map figure, frame, axes, optional grid and title as the projection in
// use draws them, and the two pixel flips every overlay is drawn with.
#pragma once

#include "palloke/map/map_projection.h"

// The runs of KARPISTE.DTA up to its end record, at most `limit`: a file
// cut short, a read error or more runs end the map at what was read. -1
// when the file is missing.
int ReadMapRuns(MapRun* runs, int limit);
// Reads KARPISTE.DTA, opens the graphics screen and draws the whole map.
// A missing map file, or a graphics screen that cannot be opened, ends the
// program with a message on the text screen.
void LoadAndDrawMap();
// Draws the map of the projection in use anew over everything below the
// prompt rows (after a switch of map), without the overlays, and the texts
// written over the map again.
void RedrawMapScreen();
// Whether the map has its latitude-longitude grid: the projection offers
// one and the start option asked for it.
bool MapGridShown();
// The grid numbers drawn again (flips may have taken their pixels), when
// the map is on the screen with its grid.
void RedrawGridLabels();
// Ink becomes paper; paper and any other colour become ink.
void FlipToInk(int x, int y);
// Paper becomes ink; ink and any other colour become paper.
void FlipToPaper(int x, int y);
