// The printer listing: its heading and one line per crossing point.
#pragma once
#include <string>

// The heading with the station position, once per run.
void PrintListingHeading();
// After ShowCrossingDiagram: the bearing line before the first point of a
// latitude, then the point with its distance from the reference line.
void PrintCrossingLine();
// One line (CP437) to the printer; on the first failure shows the
// printer's message.
void PrintListingLine(const std::string& line);
// Shows the printer's message (where the listing is kept) on rows 18 on,
// then puts the cursor and colour back.
void ShowPrinterFailure();
