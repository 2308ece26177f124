// The sun on the world map: an X at the sub-solar point and the day-night
// line, drawn by pixel flips and recorded so that they can be flipped back.
#pragma once

// Draws the X and the day-night line of the last computed sun position.
void DrawSunOverlay();
// Flips back what the last DrawSunOverlay drew (while SunDrawn > 0).
void EraseSunOverlay();
