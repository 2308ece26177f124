// The 80 x 25 text screen: cells, cursor, colour and console writes.
#include <algorithm>
#include <cassert>
#include <cstring>

#include "common/number_format.h"
#include "platform/backend.h"
#include "platform/font.h"

// Keeps the text screen as characters, attributes and a cursor in the shared `Pc.Text`, and
// mirrors it in pixels while `Pc.Graphics` is open. The console writes all pass through
// `PutCharacter`, which stores a cell, draws it and moves the cursor, scrolling when it runs off
// the last row. Callers count columns and rows from 1, the arrays from 0, hence the many `- 1`s. A
// change to a cell has to reach both the text arrays and the pixels, or the two drift apart.
PcState Pc;

namespace {

// Cell coordinates passed between the platform's own parts; a program's
// position goes through GotoXY, which ignores one off the screen.
bool OnScreen(int column, int row) { return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows; }

void BlankRow(int rowIndex, uint8_t attribute) {
  std::memset(Pc.Text.Chars[rowIndex], ' ', kScreenColumns);
  std::memset(Pc.Text.Attributes[rowIndex], attribute, kScreenColumns);
}

// Takes each ink from the cell's attribute, so cells that held `kCellNotInGraphics` become drawn
// ones too and picture pixels under the text grid are overwritten.
void RedrawAllCellsIntoGraphics() {
  if (!Pc.Graphics.Open) return;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      DrawCellIntoGraphics(column, row, Pc.Text.Attributes[row - 1][column - 1] & 15);
}

void ScrollUp() {
  // The source and target rows overlap, which `memmove` allows and `memcpy` does not.
  std::memmove(Pc.Text.Chars[0], Pc.Text.Chars[1], sizeof Pc.Text.Chars[0] * (kScreenRows - 1));
  std::memmove(Pc.Text.Attributes[0], Pc.Text.Attributes[1],
               sizeof Pc.Text.Attributes[0] * (kScreenRows - 1));
  BlankRow(kScreenRows - 1, Pc.Text.TextAttribute);
  RedrawAllCellsIntoGraphics();
}

// Keeps the column; a new line at the left edge also needs character 13, as `ConWriteLn` sends.
void LineFeed() {
  if (Pc.Text.CursorRow < kScreenRows) ++Pc.Text.CursorRow;
  else ScrollUp();
}

// Writes one character; `keepAttribute` is the operating system's output,
// which leaves the cell's colour as it is.
void PutCharacter(uint8_t c, bool keepAttribute) {
  auto& t = Pc.Text;
  switch (c) {
    case 7: Bell(); return;
    // Only moves the cursor, and stops at column 1 without going back a row; erasing takes a space
    // and a second backspace.
    case 8: if (t.CursorColumn > 1) --t.CursorColumn; return;
    case 10: LineFeed(); return;
    case 13: t.CursorColumn = 1; return;
    default: break;
  }
  const int r = t.CursorRow - 1, col = t.CursorColumn - 1;
  t.Chars[r][col] = c;
  if (!keepAttribute) t.Attributes[r][col] = t.TextAttribute;
  if (Pc.Graphics.Open)
    DrawCellIntoGraphics(t.CursorColumn, t.CursorRow, keepAttribute ? 15 : (t.TextAttribute & 15));
  MarkScreenChanged();
  // The wrap happens at once, not at the next character: writing at column 80 of row 25 already
  // scrolls the screen.
  if (++t.CursorColumn > kScreenColumns) {
    t.CursorColumn = 1;
    LineFeed();
  }
}

}  // namespace

void DrawCellIntoGraphics(int column, int row, int foreground) {
  assert(OnScreen(column, row));
  auto& g = Pc.Graphics;
  const int cellRows = g.CellRows;
  const uint8_t* glyph = FontGlyph(Pc.Text.Chars[row - 1][column - 1], cellRows);
  // With 16-row cells, column 3 of row 2 starts at pixel left 16, top 16.
  const int top = (row - 1) * cellRows, left = (column - 1) * 8;
  const uint8_t ink = static_cast<uint8_t>(foreground & g.ColourMask);
  // Stored before masking, so that `RedrawTextIntoGraphics` can pass it back and have the mask of
  // that moment applied.
  Pc.Text.GraphicsInk[row - 1][column - 1] = static_cast<uint8_t>(foreground);
  for (int y = 0; y < cellRows; ++y) {
    if (top + y >= g.Height) break;
    for (int x = 0; x < 8; ++x) {
      g.Pixels[top + y][left + x] = (glyph[y] & (0x80 >> x)) ? ink : 0;
      g.Marks[top + y][left + x] = 0;
    }
  }
  MarkScreenChanged();
}

void RedrawTextIntoGraphics(int firstRow, int lastRow) {
  if (!Pc.Graphics.Open) return;
  // Rows outside the screen are clamped away, and undrawn cells are skipped, because drawing one
  // would fill its background with 0 over the picture.
  for (int row = std::max(firstRow, 1); row <= std::min(lastRow, kScreenRows); ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (Pc.Text.GraphicsInk[row - 1][column - 1] != kCellNotInGraphics)
        DrawCellIntoGraphics(column, row, Pc.Text.GraphicsInk[row - 1][column - 1]);
}

void TextMode() {
  // Must come before `ClrScr`, which fills the cells with the current attribute.
  Pc.Text.TextAttribute = 0x07;
  ClrScr();
}

void ClrScr() {
  for (int r = 0; r < kScreenRows; ++r) BlankRow(r, Pc.Text.TextAttribute);
  Pc.Text.CursorColumn = 1;
  Pc.Text.CursorRow = 1;
  RedrawAllCellsIntoGraphics();
  MarkScreenChanged();
}

// Stores the cells directly instead of writing spaces, so the cursor stays put and clearing the
// last row cannot scroll.
void ClrEol() {
  auto& t = Pc.Text;
  for (int col = t.CursorColumn; col <= kScreenColumns; ++col) {
    t.Chars[t.CursorRow - 1][col - 1] = ' ';
    t.Attributes[t.CursorRow - 1][col - 1] = t.TextAttribute;
    if (Pc.Graphics.Open) DrawCellIntoGraphics(col, t.CursorRow, t.TextAttribute & 15);
  }
  MarkScreenChanged();
}

void GotoXY(int column, int row) {
  if (!OnScreen(column, row)) return;
  Pc.Text.CursorColumn = column;
  Pc.Text.CursorRow = row;
  MarkScreenChanged();
}

int WhereX() { return Pc.Text.CursorColumn; }
int WhereY() { return Pc.Text.CursorRow; }

void TextColor(int colour) {
  auto& a = Pc.Text.TextAttribute;
  const bool blink = (colour & 16) != 0;
  // Background bits 4-6 survive and blink moves from bit 4 to bit 7: colour 20 on attribute 0x07
  // gives 0x84.
  a = static_cast<uint8_t>((a & 0x70) | (colour & 15) | (blink ? 0x80 : 0));
}

int CurrentTextAttribute() { return Pc.Text.TextAttribute; }

void ConWrite(const char* text) {
  for (const char* p = text; *p; ++p) PutCharacter(static_cast<uint8_t>(*p), false);
}
// Goes by the string's length, so a zero byte is written as a character, where the `const char*`
// form stops at it.
void ConWrite(const std::string& text) {
  for (char c : text) PutCharacter(static_cast<uint8_t>(c), false);
}
// Pads on the left: width 5 writes four spaces first, and a width of 1 or less writes the
// character alone.
void ConWriteChar(char c, int width) {
  for (int i = 1; i < width; ++i) PutCharacter(' ', false);
  PutCharacter(static_cast<uint8_t>(c), false);
}
void ConWriteInt(long value, int width) { ConWrite(FormatInteger(value, width)); }
void ConWriteReal(double value, int width, int decimals) {
  ConWrite(FormatFixed(value, width, decimals));
}
void ConWriteLn(const std::string& text) {
  ConWrite(text);
  PutCharacter(13, false);
  PutCharacter(10, false);
}

// Control characters still act here, and a scroll still blanks the new row with the current
// attribute.
void DosWriteChar(char c) { PutCharacter(static_cast<uint8_t>(c), true); }

uint8_t ScreenChar(int column, int row) {
  assert(OnScreen(column, row));
  return Pc.Text.Chars[row - 1][column - 1];
}
uint8_t ScreenAttribute(int column, int row) {
  assert(OnScreen(column, row));
  return Pc.Text.Attributes[row - 1][column - 1];
}
// Gives all 80 character codes as stored, trailing spaces included.
std::string ScreenRowText(int row) {
  assert(OnScreen(1, row));
  return std::string(reinterpret_cast<const char*>(Pc.Text.Chars[row - 1]), kScreenColumns);
}
