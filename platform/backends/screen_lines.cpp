#include "platform/backends/screen_lines.h"

#include "common/cp437.h"
#include "platform/pc.h"

std::string ScreenTextLines(bool utf8) {
  int lastRow = 0;
  for (int row = 1; row <= kScreenRows; ++row)
    if (ScreenRowText(row).find_first_not_of(std::string(" \0", 2)) != std::string::npos) lastRow = row;
  std::string text;
  for (int row = 1; row <= lastRow; ++row) {
    std::string line;
    for (int column = 1; column <= kScreenColumns; ++column) {
      char32_t character = Cp437ToUnicode(ScreenChar(column, row));
      if (character == 0) character = ' ';
      if (!utf8 && character >= 0x7F) character = '?';
      AppendUtf8(line, character);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}
