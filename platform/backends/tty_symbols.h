// The graphics screen as character art for terminals without pixels:
// block and sextant symbols in the terminal's colours, converted by chafa,
// and every text cell that still shows its character printed as that
// character, so that all text stays readable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backends/screen_render.h"

// The colours the terminal has, and so the numbers in SymbolCell.
enum class SymbolColours {
  Direct,       // 0xRRGGBB
  Indexed256,   // xterm's 256 colours
  Ansi16,       // the 16 ANSI colours (curses colour numbers)
  Ansi16Fg8Bg,  // 16 for the foreground (8-15 bold), 8 for the background
  None,         // characters only
};

struct SymbolCell {
  char32_t Character = U' ';
  int Foreground = 7;
  int Background = 0;
};

class SymbolPicture {
 public:
  // `sextants`: the terminal's font has the sextant symbols (not the Linux
  // console's); `unicode`: it shows more than ASCII.
  SymbolPicture(SymbolColours colours, bool sextants, bool unicode);
  ~SymbolPicture();
  SymbolPicture(const SymbolPicture&) = delete;
  SymbolPicture& operator=(const SymbolPicture&) = delete;

  // Lays the grid out for a terminal of `columns` x `lines`: a whole number
  // of terminal columns per text column (at least one) and of terminal rows
  // per text row, as near to the 4:3 shape as the cell shape (`cellWidth`
  // x `cellHeight` pixels) allows. The grid may be larger than the terminal.
  void Layout(int columns, int lines, int cellWidth, int cellHeight);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // Brings the grid up to the graphics screen; returns the grid rows
  // [first, end) whose cells may have changed (empty when nothing did).
  // `whole` converts everything.
  void Update(bool whole, int& firstRow, int& endRow);
  const SymbolCell& Cell(int column, int row) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }
  SymbolColours Colours() const { return colours_; }

 private:
  void Convert(int firstRow, int endRow);
  void ThickenThinInk(int firstRow, int endRow, int top);
  void PrintTextCells(int firstRow, int endRow);
  int ColourOf(uint32_t rgb) const;
  int PixelRowOf(int gridRow) const;

  SymbolColours colours_;
  bool sextants_, unicode_;
  int columns_ = 0, rows_ = 0;
  int columnsPerText_ = 1, rowsPerText_ = 1;
  std::vector<SymbolCell> cells_;
  RenderedScreen frame_;
  std::vector<uint8_t> shownPixels_;  // the indexed screen last converted
  std::vector<uint8_t> shownChars_;
  int shownWidth_ = 0, shownHeight_ = 0, shownBackground_ = -1;
  std::vector<uint8_t> rgba_;
  void* symbolMap_ = nullptr;  // chafa's ChafaSymbolMap (its header stays in the .cpp)
};
