/*
 * Reads the text screen through 1-based accessors and either picks the rows a lower terminal keeps
 * or turns the rows into printable text; the screen itself is not changed.
 */
#include "platform/backends/screen_lines.h"

#include <algorithm>

#include "common/cp437.h"
#include "platform/backends/terminal_glyphs.h"
#include "platform/pc.h"

namespace {

bool EmptyRow(int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const uint8_t code = ScreenChar(column, row);
    if ((code != ' ' && code != 0 && code != 0xFF) || (ScreenAttribute(column, row) & 0x70) != 0) return false;
  }
  return true;
}

}  // namespace

std::vector<int> FittedTextRows(int lines, int cursorRow) {
  bool hidden[kScreenRows + 1] = {};
  // A 22-line terminal gives 3 here: if just one row is empty, the first loop takes that one and
  // the second takes two more.
  int toHide = kScreenRows - std::max(1, lines);
  for (int row = kScreenRows; row >= 1 && toHide > 0; --row)
    if (row != cursorRow && EmptyRow(row)) hidden[row] = true, --toHide;
  // Starting at row 24 spares the last row, and the cursor's row is spared too, so the result can
  // be longer than `lines`.
  for (int row = kScreenRows - 1; row >= 1 && toHide > 0; --row)
    if (row != cursorRow && !hidden[row]) hidden[row] = true, --toHide;
  std::vector<int> shown;
  for (int row = 1; row <= kScreenRows; ++row)
    if (!hidden[row]) shown.push_back(row);
  return shown;
}

std::string ScreenTextLines(bool utf8) {
  int lastRow = 0;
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
    // For a blank line the search gives npos, and npos + 1 is 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}
