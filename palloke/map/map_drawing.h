// The world map: the map file read into memory, the graphics screen with
// the map figure, frame, axes, optional grid and title, the projection of a
// position to a pixel and the two pixel flips every overlay is drawn with.
#pragma once
#include <cstdint>

// The projection: longitude and latitude are drawn to scale on a
// 640-pixel-wide screen. Longitude 0 is the middle column, and 1.6 pixels
// a degree puts the 360 degrees on 576 pixels, just inside the frame's
// inner lines at columns 30 and 610. Rows run MapRowScale a degree up from
// the equator at EquatorY.
constexpr int kMeridianColumn = 320;
constexpr double kMapPixelsPerDegreeLon = 1.6;
// The world map's figure ends at 75 degrees north and south; the
// azimuthal map shows every latitude.
constexpr double kMapLatLimitDeg = 75;
constexpr double kNoLatLimitRad = 4;

// Reads KARPISTE.DTA, opens the graphics screen and draws the whole map.
// A missing map file, or a graphics screen that cannot be opened, ends the
// program with a message on the text screen.
void LoadAndDrawMap();
// The map chosen (MapView) drawn over the whole screen below the prompt
// rows, without overlays; the map file is loaded and the screen open.
void DrawMapScreen();
// The grid numbers of the tall map (drawn again to restore flipped pixels).
void DrawGridLabels();
// Screen pixel of a position given in radians (north and east positive).
void MapPixelOf(double latRad, double lonRad, int16_t& x, int16_t& y);
// Ink becomes paper; paper and any other colour become ink.
void FlipToInk(int x, int y);
// Paper becomes ink; ink and any other colour become paper.
void FlipToPaper(int x, int y);
