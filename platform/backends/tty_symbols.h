// The graphics screen as character art for terminals without pixels:
// block and sextant symbols in the terminal's colours, converted by chafa;
// the marks (path, X marks, crosses, the day-night line, the frame) in
// their own colours and pieces; and the text of the screen as text, each
// row's words where they stand on the picture.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pc.h"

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
  bool operator==(const SymbolCell& other) const {
    return Character == other.Character && Foreground == other.Foreground && Background == other.Background;
  }
};

class SymbolPicture {
 public:
  // `sextants`: the terminal's font has the sextant symbols (not the Linux
  // console's); `unicode`: it shows more than ASCII.
  SymbolPicture(SymbolColours colours, bool sextants, bool unicode);
  ~SymbolPicture();
  SymbolPicture(const SymbolPicture&) = delete;
  SymbolPicture& operator=(const SymbolPicture&) = delete;

  // Lays the grid out for a terminal of `columns` x `lines` cells of
  // `cellWidth` x `cellHeight` pixels: the picture is the largest 4:3 area
  // that fits, from the top-left cell; the grid is as wide as the terminal,
  // so that a row's text may run on past the picture.
  void Layout(int columns, int lines, int cellWidth, int cellHeight);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int PictureColumns() const { return pictureColumns_; }

  // Brings the grid up to the graphics screen, converting only the rows
  // whose pixels changed (all when `whole`); `changedRows` gets the grid
  // rows whose cells are no longer as they were.
  void Update(bool whole, std::vector<int>& changedRows);
  const SymbolCell& Cell(int column, int row) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }
  SymbolColours Colours() const { return colours_; }

 private:
  // A cell of the PC's text grid that shows its character on the
  // graphics screen.
  struct TextCell {
    bool Shows = false;
    bool Blank = true;
    char32_t Character = U' ';
    int Foreground = 0, Background = 0;
  };
  void ConvertTile(int row, int firstColumn, int endColumn);
  void DrawMarks(int row, int firstColumn, int endColumn);
  void FindTextCells(int pcRow);
  void PlaceText();
  void PlaceTextRow(int pcRow, int gridRow);
  int ColourOf(uint32_t rgb) const;

  SymbolColours colours_;
  bool sextants_, unicode_;
  int columns_ = 0, rows_ = 0, pictureColumns_ = 0;
  int layoutWidth_ = 0, layoutHeight_ = 0;  // the graphics screen the layout is for
  std::vector<int> cellLeft_, cellTop_;     // pixel edges of the picture's cells
  std::vector<int> columnOfX_, rowOfY_;     // the picture cell of each pixel column and row
  std::vector<SymbolCell> picture_;         // the cells as the pixels give them
  std::vector<SymbolCell> cells_;           // as shown: the picture with the text over it
  std::vector<SymbolCell> overlay_;         // the text's cells ...
  std::vector<uint8_t> overlaid_;           // ... where this is set
  std::vector<uint8_t> shownPixels_, shownMarks_, shownText_;
  int shownBackground_ = -1;
  uint32_t screenColours_[16] = {};
  int terminalColours_[16] = {};  // ColourOf each of kPcPalette
  TextCell text_[kScreenRows][kScreenColumns];
  std::vector<uint8_t> rgba_;
  void* symbolMap_ = nullptr;  // chafa's ChafaSymbolMap (its header stays in the .cpp)
  // ChafaCanvases one cell high: a whole tile, and the last, narrower one.
  void* tileCanvas_ = nullptr;
  void* lastTileCanvas_ = nullptr;
};
