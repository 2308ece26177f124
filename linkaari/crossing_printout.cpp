/*
 * Sends the crossing listing to the printer line by line and shows a printer failure on the
 * screen. The heading and the crossing lines both go through PrintListingLine, which calls
 * ShowPrinterFailure when a write fails. The PrinterFailureShown flag in Calculator keeps later
 * failures from showing the message again.
 */
#include "linkaari/crossing_printout.h"

#include <algorithm>
#include <cmath>

#include "common/cp437.h"
#include "common/number_format.h"
#include "common/translation.h"
#include "linkaari/calculator_state.h"
#include "platform/pc.h"

namespace {
constexpr int kFailureFirstRow = 18;
constexpr int kFailureLastRow = 23;
constexpr int kMessageColour = kLightRed;
constexpr int kTextColour = kYellow;
}  // namespace

void ShowPrinterFailure() {
  const int column = WhereX(), row = WhereY();
  const std::string message = PrinterMessage();
  TextColor(kMessageColour);
  int screenRow = kFailureFirstRow;
  size_t start = 0;
  // The <= lets an empty message through once, so it still clears one row. After the last line,
  // start becomes size + 1 and ends the loop.
  while (start <= message.size() && screenRow <= kFailureLastRow) {
    size_t end = message.find('\n', start);
    // Without a further newline the rest of the message is the last line. A line of 100 characters
    // then takes two rows, 79 and 21 characters.
    if (end == std::string::npos) end = message.size();
    // Long lines are cut into pieces that never reach column 80.
    for (size_t piece = start; (piece < end || piece == start) && screenRow <= kFailureLastRow; piece += 79) {
      GotoXY(1, screenRow++);
      ClrEol();
      ConWrite(message.substr(piece, std::min<size_t>(79, end - piece)));
    }
    start = end + 1;
  }
  Bell();
  TextColor(kTextColour);
  GotoXY(column, row);
}

void PrintListingLine(const std::string& line) {
  // The write comes first in the test, so each line is still offered to the printer after a
  // failure has been shown.
  if (PrinterWriteLine(line) || Calculator.PrinterFailureShown) return;
  Calculator.PrinterFailureShown = true;
  ShowPrinterFailure();
}

void PrintListingHeading() {
  const CalculatorState& c = Calculator;
  // TRANSLATORS: at most 79 cells
  PrintListingLine(Tr("Suuntaviivojen koordinaatit"));
  // TRANSLATORS: at most 79 cells
  PrintListingLine(Tr("---------------------------"));
  PrintListingLine("");
  PrintListingLine(Tr("Asemapaikan lev=") + FormatFixed(c.StationLat, 9, 5) + Tr(" pit=") +
                   FormatFixed(c.StationLon, 10, 5));
  PrintListingLine("");
}

void PrintCrossingLine() {
  const CalculatorState& c = Calculator;
  if (c.CrossingIndex == 1)
    // TRANSLATORS: at most 10 cells
    PrintListingLine(Tr("Suunta=") + FormatFixed(c.LineBearing, 5, 1) + Tr("  Lev=") +
                     FormatFixed(c.CrossingLat, 6, 1));
  const double offset = std::fabs(c.OffsetMm);
  // The branch sets the order on paper: crossing, distance, arrow, reference line here; otherwise
  // crossing, reference line, arrow, distance. The distance is printed without its sign.
  if (c.OffsetDirection > 0)
    PrintListingLine(Tr("Leikk. pit=") + FormatFixed(c.CrossingLon, 6, 1) + "  " + FormatFixed(offset, 6, 1) +
                     " mm " + c.ArrowText.c_str() + Tr("Pit=") + FormatFixed(c.ReferenceMeridian, 6, 1));
  else
    PrintListingLine(Tr("Leikk. pit=") + FormatFixed(c.CrossingLon, 6, 1) + Tr("  Pit=") +
                     FormatFixed(c.ReferenceMeridian, 5, 1) + c.ArrowText.c_str() + FormatFixed(offset, 5, 1) +
                     " mm");
}
