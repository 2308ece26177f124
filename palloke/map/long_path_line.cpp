#include "palloke/map/long_path_line.h"

#include <string>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/map_markers.h"
#include "palloke/program_state.h"

namespace {

// After the line (on the world map columns 31 and 32 of row 22: the tall
// map's grid number -70 (-50 on an EGA) stands in this row from column 33,
// so the mark stops short of it).
constexpr char kAntennaMark[] = " \x11";  // a blank and the pointer at the line

// The numbers as the result line writes them.
std::string LongPathText() {
  const LongPath& path = State.Course.Long;
  // TRANSLATORS: exactly 10 cells (the bearing follows)
  return std::string(Tr("Pitk\x84 tie ")) + FormatFixed(path.BearingDeg, 5, 1) + "  " +
         FormatFixed(path.DistanceKm, 5, 0) + " km";
}

// Writes `text` at `offset` cells from the line's column and counts it as
// the line's.
void WriteLineCells(int offset, const std::string& text) {
  WriteReadoutText(kReadoutLongPathRow, text.c_str(), offset);
  const int end = offset + static_cast<int>(text.size());
  if (end > State.LongPathLineCells) State.LongPathLineCells = static_cast<int16_t>(end);
}

}  // namespace

void ShowLongPathLine() { WriteLineCells(0, LongPathText()); }

void ShowLongPathMark(bool antennaOnLongPath) {
  if (State.LongPathLineCells == 0) ShowLongPathLine();
  WriteLineCells(static_cast<int>(LongPathText().size()), antennaOnLongPath ? kAntennaMark : "  ");
}

void ClearLongPathLine() {
  if (State.LongPathLineCells == 0) return;
  WriteReadoutText(kReadoutLongPathRow, std::string(State.LongPathLineCells, ' ').c_str());
  State.LongPathLineCells = 0;
}
