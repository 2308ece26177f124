/*
 * Copies the text screen into a string in two passes, first finding the last row with text, then
 * converting the rows down to it.
 */
#include "platform/backends/screen_lines.h"

#include "common/cp437.h"
#include "platform/backends/terminal_glyphs.h"
#include "platform/pc.h"

std::string ScreenTextLines(bool utf8) {
  int lastRow = 0;
  // The length 2 keeps the zero byte in the set, so code 0 counts as blank.
  for (int row = 1; row <= kScreenRows; ++row)
    if (ScreenRowText(row).find_first_not_of(std::string(" \0", 2)) != std::string::npos) lastRow = row;
  std::string text;
  for (int row = 1; row <= lastRow; ++row) {
    std::string line;
    for (int column = 1; column <= kScreenColumns; ++column) {
      const uint8_t code = ScreenChar(column, row);
      char32_t character = utf8 ? Cp437ToUnicode(code) : static_cast<char32_t>(Cp437NearestAscii(code));
      if (character == 0) character = ' ';
      AppendUtf8(line, character);
    }
    // On a blank row npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}
