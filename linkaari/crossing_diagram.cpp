#include "linkaari/crossing_diagram.h"

#include <cmath>
#include <string>

#include "common/cp437.h"
#include "common/number_format.h"
#include "common/number_rules.h"
#include "common/translation.h"
#include "linkaari/calculator_state.h"
#include "platform/pc.h"

namespace {

constexpr char kVerticalBar = '\xB3';
constexpr char kHorizontalBar = '\xC4';
// The western map line stands at column 10, the eastern at 60: 50 columns a spacing.
constexpr int kWestColumn = 10;
constexpr int kEastColumn = 60;

void PlaceOffsetAndScale() {
  CalculatorState& c = Calculator;
  const double lon = c.CrossingLon;
  const double spacing = c.MeridianSpacingDeg;
  const double mm = c.MeridianSpacingMm;
  c.NearMeridian = IntPart(lon / spacing) * spacing + 0.0;  // + 0.0: never a negative zero
  const double l0 = c.NearMeridian;
  const int sign = lon < 0 ? -1 : 1;
  // West of 0 the line L0 is the eastern one, also when L0 is 0 itself.
  const bool westOfZero = sign < 0;
  const long column = lon >= 0 ? RoundToLong(kWestColumn + 50 * (lon - l0) / spacing)
                               : RoundToLong(kEastColumn + 50 * (lon - l0) / spacing);
  // Only a spacing far below the longitude's precision could leave the span.
  c.PointColumn = static_cast<int16_t>(column < kWestColumn ? kWestColumn : column > kEastColumn ? kEastColumn : column);
  if (std::fabs(lon - l0) <= spacing / 2) {  // half way takes L0
    c.OffsetMm = (lon - l0) / spacing * mm;
    c.OffsetDirection = static_cast<int16_t>(-sign);
  } else {
    c.OffsetMm = (sign * spacing + l0 - lon) / spacing * mm;
    c.OffsetDirection = static_cast<int16_t>(sign);
  }
  if (c.OffsetDirection > 0) {
    c.ReferenceMeridian = westOfZero ? l0 : l0 + spacing;
    c.ArrowText.Assign(" ---> ");
  } else {
    c.ReferenceMeridian = westOfZero ? l0 - spacing : l0;
    c.ArrowText.Assign(" <--- ");
  }
}

void WriteAt(int column, int row, const std::string& text) {
  GotoXY(column, row);
  ConWrite(text);
}

}  // namespace

void ShowCrossingDiagram() {
  CalculatorState& c = Calculator;
  double lon = c.CrossingLon;
  if (lon > 180) lon -= 360;
  if (lon < -180) lon += 360;
  c.CrossingLon = lon;
  PlaceOffsetAndScale();

  TextColor(kYellow);
  ClrScr();
  // TRANSLATORS: at most 8 cells
  ConWrite(Tr("Suunta ") + FormatFixed(c.LineBearing, 6, 1) + Tr("  Leikkauspisteen pituusaste: ") +
           FormatFixed(lon, 6, 1) + "  " + c.CrossingHeading.c_str());
  ConWriteLn();
  const double l0 = c.NearMeridian, spacing = c.MeridianSpacingDeg;
  const bool westOfZero = lon < 0;
  WriteAt(8, 3, FormatFixed(westOfZero ? l0 - spacing : l0, 4, 0));
  WriteAt(58, 3, FormatFixed(westOfZero ? l0 : l0 + spacing, 4, 0));
  WriteAt(25, 3, Tr("<--- pituusaste --->"));
  // The latitude line first, so that the map lines cross it.
  WriteAt(5, 14, std::string(60, kHorizontalBar));
  for (int row = 4; row <= 24; ++row) {
    WriteAt(kWestColumn, row, std::string(1, kVerticalBar));
    WriteAt(kEastColumn, row, std::string(1, kVerticalBar));
  }
  WriteAt(66, 14, Tr("levys ") + FormatFixed(c.CrossingLat, 6, 1));
  GotoXY(c.PointColumn, 14);
  TextColor(kLightRed + kBlinkColour);
  ConWrite("o");
  TextColor(kYellow);
  WriteAt(c.PointColumn - 3, 13, FormatFixed(std::fabs(c.OffsetMm), 6, 1) + " mm");
  if (c.OffsetDirection > 0) WriteAt(c.PointColumn - 4, 12, "--->");
  else WriteAt(c.PointColumn, 12, "<---");
  WriteAt(11, 15, "<" + std::string(17, '-'));
  WriteAt(31, 15, FormatFixed(c.MeridianSpacingMm, 5, 1) + " mm");
  WriteAt(41, 15, std::string(18, '-') + ">");
  GotoXY(79, 24);
}
