// The great-circle path from the station towards the target, drawn on the
// map as dots 2.5 degrees of arc apart and recorded so that it can be
// flipped back later (EraseMapPath).
#pragma once

void DrawGreatCirclePath();
