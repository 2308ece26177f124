// The text screen as plain lines, for what stays in a terminal when a
// program ends (as the text stayed on a PC's screen).
#pragma once
#include <string>
#include <vector>

// The rows down to the last one with text, each without trailing blanks and
// ended by '\n'; UTF-8, or each character as its nearest ASCII when
// `utf8` is false. Empty when the screen is blank.
std::string ScreenTextLines(bool utf8);

// The rows (1-based) that a terminal of `lines` rows shows of the text
// screen, top to bottom: all 25 when they fit. A lower terminal leaves out
// empty rows (blank, on black), the lowest first, and then, when that is not
// enough, the rows just above the last, so that the last row, where the
// messages of a turn are written, stays on the screen. The cursor's row
// `cursorRow` stays too.
std::vector<int> FittedTextRows(int lines, int cursorRow);
