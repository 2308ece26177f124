// The map projection: the one place where a position becomes a screen
// pixel and a pixel a position. Everything drawn over the map (figure,
// frame, grid, marks, paths, the sun) and every text placed on it asks the
// projection in use; none computes a pixel itself. The projection is an
// object chosen at run time, built for the adapter fit (map_adapter_fit.h).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "palloke/map/map_adapter_fit.h"

// A screen pixel: column and row from the top left.
struct MapPixel {
  int16_t X = 0;
  int16_t Y = 0;
  bool operator==(const MapPixel& other) const { return X == other.X && Y == other.Y; }
  bool operator!=(const MapPixel& other) const { return !(*this == other); }
};

// One run of the map figure as the map file gives it: a row of one degree
// of latitude (100 minus the latitude) from one world-map column to another.
struct MapRun {
  int16_t Row;
  int16_t XStart;
  int16_t XEnd;
};

// A position on the sphere, radians, north and east positive.
struct GeoPoint {
  double LatRad = 0;
  double LonRad = 0;
};

// A position in degrees, as the cursor and the typed positions keep it.
struct GeoDegrees {
  double Lat = 0;
  double Lon = 0;
};

// One latitude of the day-night line: its evening and its morning point.
struct DayNightPair {
  GeoPoint Evening;
  GeoPoint Morning;
};

// Where the texts over the map go, in character cells (column, row from 1).
struct MapTextPlaces {
  int ReadoutColumn;   // left column of the target readout box
  int ReadoutRow;      // its first row ("KOHDE:"); the name or the step key, the two
                       //   position lines and the long-path line follow at +1, +2, +3, +5
  int StationLineRow;  // row of the station line, centred on column 38
  int TitleColumn;     // the program title
  int TitleRow;
};

// The step keys of the map cursor and the arrows that move it.
enum class CursorStepKey { kF1, kF2, kF3 };
enum class CursorArrow { kUp, kDown, kLeft, kRight };

class MapProjection {
 public:
  virtual ~MapProjection() = default;

  // ---- positions and pixels
  // Whether the position lies on the map; a mark or dot of a position it
  // does not show is left out ("Ulkona kartalta" for a mark).
  virtual bool Shows(const GeoPoint& position) const = 0;
  // The pixel of a position; meant for positions it shows.
  virtual MapPixel PixelOf(const GeoPoint& position) const = 0;
  // The same for a position kept in degrees. A projection may compute it
  // in degrees, so that a position half way between two pixels rounds as
  // it always has; by default it converts to radians.
  virtual MapPixel PixelOfDegrees(const GeoDegrees& position) const;
  // The position under a pixel; nothing where the pixel is off the map.
  virtual std::optional<GeoPoint> PositionAt(MapPixel pixel) const = 0;
  // A line given as positions along it (the great-circle path) as pixels,
  // in pieces: positions it does not show are left out, and the line is cut
  // where it crosses a seam of the map (the date line on the world map), so
  // that no piece jumps across the screen. A projection may add pixels
  // between positions for a line that its dots would leave open.
  virtual std::vector<std::vector<MapPixel>> TraceOf(const std::vector<GeoPoint>& line) const = 0;
  // The day-night line's dots from its pairs, north to south. By default
  // the points of each pair it shows, one dot where the two fall on one
  // pixel; a projection on which the line is a closed curve may join the
  // dots up.
  virtual std::vector<MapPixel> DayNightDots(const std::vector<DayNightPair>& line) const;
  // Whether the long path is drawn beside the great-circle path: where the
  // great circle through the station is one straight line (the azimuthal
  // map), the way the other way round shows plainly.
  virtual bool ShowsLongPath() const { return false; }
  // Rows between the dots of a mark (station cross, target X, sun X), so
  // that the marks keep their shape on the figure's rows.
  virtual int MarkRowStep() const = 0;

  // ---- the map screen
  // The figure from the map file's runs, the frame and the axes, in the
  // colours the screen has been opened with; the frame colour of the fit.
  virtual void DrawFigure(const MapRun* runs, int count) const = 0;
  // Whether this map has the latitude-longitude grid (the "R" option).
  virtual bool OffersGrid() const = 0;
  // The grid lines and their numbers (DrawGridLabels at the end).
  virtual void DrawGrid() const = 0;
  // The grid numbers alone (drawn again where flips have taken pixels).
  virtual void DrawGridLabels() const = 0;
  virtual MapTextPlaces TextPlaces() const = 0;

  // ---- the map cursor
  // Where the cursor starts for a station at `station`.
  virtual GeoDegrees CursorStart(const GeoDegrees& station) const = 0;
  // The cursor after a step key was pressed (it may snap to a grid of the
  // new step).
  virtual GeoDegrees CursorAfterStepKey(const GeoDegrees& at, CursorStepKey key) const = 0;
  // The cursor after an arrow key with the step chosen; it stays within
  // the map's limits.
  virtual GeoDegrees CursorMoved(const GeoDegrees& at, CursorArrow arrow, CursorStepKey step) const = 0;
};

// The adapter fit and the projection in use. The start-up sets the fit
// and the first projection for it; a switch of map sets another
// projection for the same fit.
const MapAdapterFit& MapFitInUse();
void UseMapFit(const MapAdapterFit& fit);
const MapProjection& MapProjectionInUse();
void UseMapProjection(std::unique_ptr<MapProjection> projection);
