// The great circle of a heading from the station: where a logger turns the
// antenna, drawn as dots over the map (1 degree of arc apart, half the way
// round to the antipode) and kept, so that a new heading flips the old line
// away. The dots go through the projection in use, which places them and
// leaves out what it does not show.
#pragma once

#include "palloke/map/dot_trace.h"

// Flips away the line shown (if any) and draws the one of `bearingDeg`.
void DrawHeadingLine(double bearingDeg);
// Flips the line's dots back and forgets them.
void EraseHeadingLine();
// The dots shown now; none when no line is shown.
const DotTrace& HeadingLineDots();
