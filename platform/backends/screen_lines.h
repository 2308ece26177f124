// The text screen as plain lines, for what stays in a terminal when a
// program ends (as the text stayed on a PC's screen).
#pragma once
#include <string>

// The rows down to the last one with text, each without trailing blanks and
// ended by '\n'; UTF-8, or each character as its nearest ASCII when
// `utf8` is false. Empty when the screen is blank.
std::string ScreenTextLines(bool utf8);
