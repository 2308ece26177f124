// Which map the map screen shows: the world map or the azimuthal map
// centred on the station. The setting picks the first; the key A on a map
// screen switches and redraws with the same target and overlays.
#pragma once
#include <memory>
#include <string>

#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"

// The map asked for by the map setting (PALLOKE_MAP, world|azimuthal; not
// given is the world map); another value ends the program with code 2.
MapViewKind MapViewFromSettings();
// The projection of the map for the adapter fit.
std::unique_ptr<MapProjection> MakeMapProjection(MapViewKind view, const MapAdapterFit& fit);
// Lets the key A switch the map wherever the program waits for a key, or
// stops it (typed texts and the text screens keep their A).
void AllowMapSwitch(bool allowed);
// The other map, drawn with the station, the target X, the path and the
// sun as they stand; the map cursor's X moves with it.
void SwitchMap();
