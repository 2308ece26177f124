// The azimuthal map screen: the disc centred on the station, fitted to the
// adapter, with the antipode's position beside it.
#pragma once

#include "palloke/map/azimuthal_equidistant.h"

// The projection for the station on the adapter's screen (built anew when
// the station or the screen changes).
const AzimuthalEquidistant& AzimuthalMapProjection();
// Draws the disc over everything below the prompt rows, and the antipode.
void DrawAzimuthalMap();
