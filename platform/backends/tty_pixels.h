// The graphics screen as a picture in the terminal's own pixels (sixel,
// the kitty graphics protocol or iTerm2 inline images), encoded by chafa.
// The picture fills the terminal's width at its cell size and keeps the
// 4:3 shape, within the largest image the terminal takes; after the first
// picture only the cells that changed are rendered, compared and sent.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/screen_render.h"
#include "platform/backends/tty_graphics_mode.h"
#include "platform/backends/window_scale.h"

class PixelPicture {
 public:
  // `maxWidth` x `maxHeight`: the largest image the terminal takes, in
  // pixels (what a sixel terminal says, or a guess).
  PixelPicture(TermGraphics protocol, int maxWidth, int maxHeight);
  ~PixelPicture();
  PixelPicture(const PixelPicture&) = delete;
  PixelPicture& operator=(const PixelPicture&) = delete;

  // A terminal of `columns` x `lines` cells of `cellWidth` x `cellHeight`
  // pixels (taken as 1 to kMaxCellPixels each way). The picture keeps the
  // last line free (an image reaching it would scroll the screen); a
  // terminal too small for one sixel band gets no picture.
  void Layout(int columns, int lines, int cellWidth, int cellHeight);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // The escape text that brings the terminal's picture up to the graphics
  // screen, placed from the top-left cell; empty when nothing changed.
  // `whole` sends all of it.
  std::string Update(bool whole);
  // What takes the pictures off the terminal (the kitty protocol keeps them
  // over text until told to); empty for the other protocols.
  std::string Removal() const;

 private:
  struct CellRect {
    int Column, Row, Columns, Rows;
  };
  std::string Image(const CellRect& cells);
  // Whether the picture's pixels of `cells` differ from those last sent.
  bool Changed(const CellRect& cells) const;
  // The screen's pixels `source` into frame_ and the picture's pixels that
  // show them into picture_; returns those picture pixels.
  PixelRect Render(const PixelRect& source);

  TermGraphics protocol_;
  int maxWidth_, maxHeight_;
  int columns_ = 0, rows_ = 0, cellWidth_ = 8, cellHeight_ = 16;
  RenderedScreen frame_;
  // RGBA, columns_ * cellWidth_ wide, with a sixel band's rows more below
  // the picture (black), so that the last row's band reads no further.
  std::vector<uint8_t> picture_, shownPicture_;
  std::vector<uint32_t> scaled_;      // picture_ as 0xRRGGBB, while rendering
  std::vector<uint8_t> shownPixels_;  // the indexed screen last sent
  int shownBackground_ = -1;
};

// Pixel rows of one sixel band.
constexpr int kSixelBand = 6;
// The largest cell a terminal's size report is believed for, in pixels.
constexpr int kMaxCellPixels = 256;
