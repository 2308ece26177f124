// Screen dumps: NAME.txt (25 lines of 80 characters in UTF-8, a line "--",
// 25 lines of the 80 attribute bytes in hex, a line "bell N") and, while
// graphics is open, NAME.png.
#pragma once
#include <string>

std::string ScreenDumpText();
bool WriteScreenDump(const std::string& folder, const std::string& name);
