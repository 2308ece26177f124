/*
 * Draws the station's azimuthal map with rings, spokes and captions on an A4 page and writes it as
 * SVG or PNG. The file's ending picks the cairo surface; one drawing routine serves both, as it
 * works in points and the PNG's context is scaled beforehand. Land and sea are rendered first, as
 * an image that runs the projection backwards for the pixels inside the disc, and guides and texts
 * are painted over it. The output is completed before its status is read, and cairo's global state
 * is released last.
 */
#include "palloke/map/azimuthal_chart.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/map/azimuthal_equidistant.h"
#include "palloke/map/azimuthal_figure.h"

namespace {

// A4 in points (1/72 inch); the PNG at 150 pixels an inch.
constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
// The PNG page comes to 1240 by 1754 pixels after rounding.
constexpr double kPngDotsPerPoint = 150.0 / 72;
// The disc, and the land's raster over it (pixels across the disc).
constexpr double kDiscRadius = 255;
constexpr double kDiscCentreX = kPageWidth / 2, kDiscCentreY = 440;
// The disc is 510 points wide, 1062.5 pixels in the PNG, so 1400 keeps the land image finer than
// the PNG's own pixels.
constexpr int kLandRaster = 1400;
constexpr double kRingStepKm = 5000;

struct Rgb {
  double R, G, B;
};
constexpr Rgb kLand{0.55, 0.78, 0.45}, kSea{0.82, 0.90, 0.97}, kInk{0.1, 0.1, 0.1}, kGuide{0.35, 0.35, 0.45};

// The catalog's texts are CP437; cairo takes UTF-8.
std::string Utf8(const std::string& cp437) {
  std::string out;
  for (unsigned char c : cp437) AppendUtf8(out, Cp437ToUnicode(c));
  return out;
}

void SetColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.R, c.G, c.B); }

// Centres the inked box of the text on (x, y), not its baseline origin; the bearings are the
// offset from that origin to the box, so they are subtracted as well.
void TextCentred(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_move_to(cr, x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
  cairo_show_text(cr, text.c_str());
}

// The land and sea inside the disc as an image: each pixel's position by
// the inverse projection, looked up in the map file's raster.
cairo_surface_t* LandImage(const AzimuthalEquidistant& plane, const LandRaster& land) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kLandRaster, kLandRaster);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // ARGB32 holds premultiplied colour; with alpha at 255 the channels go in unchanged. Fractions
  // are truncated: kLand becomes 140, 198, 114.
  const auto pack = [](const Rgb& c) {
    return 0xFF000000u | static_cast<uint32_t>(c.R * 255) << 16 | static_cast<uint32_t>(c.G * 255) << 8 |
           static_cast<uint32_t>(c.B * 255);
  };
  const uint32_t landPixel = pack(kLand), seaPixel = pack(kSea);
  const double half = kLandRaster / 2.0;
  for (int y = 0; y < kLandRaster; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kLandRaster; ++x) {
      // Samples at pixel centres: x = 0 is (0.5 - 700) / 700 * 20000 = -19985.7 km east. Rows run
      // downwards, so north takes the opposite sign.
      const PlanePointKm point{(x + 0.5 - half) / half * kAntipodeDistanceKm,
                               (half - y - 0.5) / half * kAntipodeDistanceKm};
      // Beyond the rim PositionOf would hold the point at the antipode's distance and fill the
      // corners with rim colours; a zero pixel is transparent and leaves the white page.
      if (PlaneDistanceKm(point) > kAntipodeDistanceKm) {
        row[x] = 0;
        continue;
      }
      double latRad, lonRad;
      plane.PositionOf(point, latRad, lonRad);
      row[x] = land.LandAt(latRad * 180 / kPi, lonRad * 180 / kPi) ? landPixel : seaPixel;
    }
  }
  // Cairo must be told that the pixels were written behind its back, as the flush above made it
  // finish its own drawing first.
  cairo_surface_mark_dirty(image);
  return image;
}

void DrawChart(cairo_t* cr, const ChartStation& station, const MapRun* runs, int count) {
  // The unit disc is a filler: only PositionOf is used here, which works in kilometres and never
  // reads the disc.
  const AzimuthalEquidistant plane(station.LatDeg * kPi / 180, station.LonDeg * kPi / 180, DiscFit{0, 0, 1, 1});
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_surface_t* image = LandImage(plane, LandRaster(runs, count));
  cairo_save(cr);
  // Moves to the disc's top left corner before scaling 1400 pixels to 510 points; the restore
  // below brings back page points for everything that follows.
  cairo_translate(cr, kDiscCentreX - kDiscRadius, kDiscCentreY - kDiscRadius);
  cairo_scale(cr, 2 * kDiscRadius / kLandRaster, 2 * kDiscRadius / kLandRaster);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);

  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Rings every 5000 km with their distances beside the spoke of 180.
  SetColour(cr, kGuide);
  cairo_set_line_width(cr, 0.5);
  const double dashes[] = {2, 2};
  cairo_set_font_size(cr, 7);
  // Gives rings at 5000, 10000 and 15000 km with radii 63.75, 127.5 and 191.25 points; 20000 km is
  // the rim, drawn solid later.
  for (int ring = 1; ring * kRingStepKm < kAntipodeDistanceKm; ++ring) {
    const double r = kDiscRadius * ring * kRingStepKm / kAntipodeDistanceKm;
    cairo_set_dash(cr, dashes, 2, 0);
    // Showing text leaves a current point, and an arc would be joined to it by a straight line;
    // the new path drops it.
    cairo_new_path(cr);
    cairo_arc(cr, kDiscCentreX, kDiscCentreY, r, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, kDiscCentreX + 3, kDiscCentreY + r + 9);
    cairo_show_text(cr, (std::to_string(static_cast<int>(ring * kRingStepKm)) + " km").c_str());
  }
  // Spokes every 10 degrees, numbered every 30 round the rim (0 at the top).
  cairo_set_font_size(cr, 9);
  for (int bearing = 0; bearing < 360; bearing += 10) {
    const double a = bearing * kPi / 180, s = std::sin(a), c = std::cos(a);
    cairo_set_line_width(cr, bearing % 30 == 0 ? 0.5 : 0.25);
    // Bearings run clockwise from the top, hence sine across and minus cosine down: 90 points
    // right. Starting 8 points out keeps the spokes clear of the cross, whose arms are 6 long.
    cairo_move_to(cr, kDiscCentreX + 8 * s, kDiscCentreY - 8 * c);
    cairo_line_to(cr, kDiscCentreX + kDiscRadius * s, kDiscCentreY - kDiscRadius * c);
    cairo_stroke(cr);
    if (bearing % 30 == 0)
      TextCentred(cr, kDiscCentreX + (kDiscRadius + 12) * s, kDiscCentreY - (kDiscRadius + 12) * c,
                  std::to_string(bearing));
  }
  // The rim (the antipode) and the station's cross.
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  // Drops the point left by the last bearing number, as for the rings.
  cairo_new_path(cr);
  cairo_arc(cr, kDiscCentreX, kDiscCentreY, kDiscRadius, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_move_to(cr, kDiscCentreX - 6, kDiscCentreY);
  cairo_line_to(cr, kDiscCentreX + 6, kDiscCentreY);
  cairo_move_to(cr, kDiscCentreX, kDiscCentreY - 6);
  cairo_line_to(cr, kDiscCentreX, kDiscCentreY + 6);
  cairo_stroke(cr);

  const std::string position = "L=" + FormatFixed(station.LatDeg, 8, 4) + "  P=" + FormatFixed(station.LonDeg, 9, 4);
  // Half a turn towards zero keeps the result within -180..180 for a longitude in that range: 25
  // gives -155, -70 gives 110, and 0 gives 180.
  const double antipodeLon = station.LonDeg > 0 ? station.LonDeg - 180 : station.LonDeg + 180;
  cairo_set_font_size(cr, 16);
  // TRANSLATORS: at most 40 cells: the title of the printed chart; the station's name or locator follows
  TextCentred(cr, kPageWidth / 2, 70, Utf8(Tr("Atsimutaalinen kartta: ")) + Utf8(station.Name));
  cairo_set_font_size(cr, 10);
  TextCentred(cr, kPageWidth / 2, 90, position);
  TextCentred(cr, kPageWidth / 2, 106,
              // TRANSLATORS: at most 90 cells: under the printed chart's title
              Utf8(Tr("Suunta ja et\x84isyys keskipisteest\x84 suoraan, renkaat 5000 km v\x84lein")));
  cairo_set_font_size(cr, 9);
  TextCentred(cr, kPageWidth / 2, kDiscCentreY + kDiscRadius + 40,
              Utf8(Tr("Reuna: antipodi")) + "  L=" + FormatFixed(-station.LatDeg, 8, 4) +
                  "  P=" + FormatFixed(antipodeLon, 9, 4));
  TextCentred(cr, kPageWidth / 2, kPageHeight - 40,
              // TRANSLATORS: at most 90 cells: at the foot of the printed chart
              Utf8(Tr("PALLOKE: atsimutaalinen oikeapituinen projektio, maapallo 40 000 km")));
}

// Only the text is lower-cased, so `suffix` must be given in lower case; "MAP.SVG" then matches
// ".svg".
bool EndsWith(const std::string& text, const char* suffix) {
  const std::string end(suffix);
  if (text.size() < end.size()) return false;
  for (size_t i = 0; i < end.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) return false;
  return true;
}

}  // namespace

bool WriteAzimuthalChart(const std::string& path, const ChartStation& station, const MapRun* runs, int count,
                         std::string& error) {
  const bool svg = EndsWith(path, ".svg");
  // Another ending is refused before a surface exists, so there is nothing to release on this
  // return.
  if (!svg && !EndsWith(path, ".png")) {
    error = "the chart's file name must end in .svg or .png: " + path;
    return false;
  }
  cairo_surface_t* surface = nullptr;
  if (svg) {
    surface = cairo_svg_surface_create(path.c_str(), kPageWidth, kPageHeight);
  } else {
    surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(kPageWidth * kPngDotsPerPoint)),
                                   static_cast<int>(std::lround(kPageHeight * kPngDotsPerPoint)));
  }
  cairo_t* cr = cairo_create(surface);
  // An SVG surface is already measured in points; the PNG's is in pixels and needs the scale for
  // DrawChart's coordinates to fit.
  if (!svg) cairo_scale(cr, kPngDotsPerPoint, kPngDotsPerPoint);
  DrawChart(cr, station, runs, count);
  cairo_destroy(cr);
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  if (svg) {
    // Finishing writes out the rest of the SVG, so a write error shows in the status only
    // afterwards; it must be read before the surface is destroyed.
    cairo_surface_finish(surface);
    status = cairo_surface_status(surface);
  } else {
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  // Has to precede the reset below, which requires that no cairo objects are still alive.
  cairo_surface_destroy(surface);
  // The chart is the program's last work: cairo's and fontconfig's caches
  // go with it, so that nothing is left allocated at the end.
  cairo_debug_reset_static_data();
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}
