// The sun on the map: an X at the sub-solar point and the day-night line,
// placed by the projection in use, drawn by pixel flips and kept so that
// they can be flipped back.
#pragma once

#include "palloke/map/dot_trace.h"

// Draws the X and the day-night line of the last computed sun position.
void DrawSunOverlay();
// Flips back what the last DrawSunOverlay drew (while SunDrawn > 0).
void EraseSunOverlay();
// The dots of the X (21, its centre once) and of the day-night line as
// last drawn; the line's are forgotten by EraseSunOverlay.
const DotTrace& SunMarkDots();
const DotTrace& TerminatorDots();
