// The great-circle path from the station towards the target, drawn on the
// map as dots 2.5 degrees of arc apart (2 degrees along the station's
// meridian) and kept so that it can be flipped back later (EraseMapPath).
// The positions go through the projection in use, which places them and
// leaves out what it does not show.
#pragma once

#include "palloke/map/dot_trace.h"

void DrawGreatCirclePath();
// The dots of the path on the screen now; none when no path is shown.
const DotTrace& GreatCirclePathDots();
// Flips the path's dots back and forgets them.
void EraseGreatCirclePathDots();
// Forgets the path without touching the screen.
void ForgetGreatCirclePath();
