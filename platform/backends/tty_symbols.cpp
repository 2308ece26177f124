#include "platform/backends/tty_symbols.h"

#include <chafa.h>

#include <algorithm>
#include <cstring>

#include "common/cp437.h"
#include "platform/font.h"
#include "platform/pc_state.h"

namespace {

// PC colour number to ANSI colour number (the curses one), and chafa's
// own colours for the 16 ANSI numbers: the picture is given to chafa in
// those, so that it finds each PC colour exactly.
constexpr int kPcToAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr uint32_t kChafaAnsiRgb[16] = {0x000000, 0x800000, 0x007000, 0x707000, 0x000070, 0x700070, 0x007070, 0xc0c0c0,
                                        0x404040, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

int Distance(uint32_t a, uint32_t b) {
  const int dr = static_cast<int>((a >> 16) & 255) - static_cast<int>((b >> 16) & 255);
  const int dg = static_cast<int>((a >> 8) & 255) - static_cast<int>((b >> 8) & 255);
  const int db = static_cast<int>(a & 255) - static_cast<int>(b & 255);
  return dr * dr + dg * dg + db * db;
}

int NearestPcColour(uint32_t rgb) {
  int best = 0;
  for (int i = 1; i < 16; ++i)
    if (Distance(rgb, kPcPalette[i]) < Distance(rgb, kPcPalette[best])) best = i;
  return best;
}

// xterm's colours 16-255: a 6x6x6 cube and 24 greys.
uint32_t Xterm256Rgb(int index) {
  if (index >= 232) {
    const uint32_t grey = static_cast<uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  static constexpr uint32_t kLevels[6] = {0, 95, 135, 175, 215, 255};
  const int cube = index - 16;
  return kLevels[cube / 36] << 16 | kLevels[cube / 6 % 6] << 8 | kLevels[cube % 6];
}

int NearestXterm256(uint32_t rgb) {
  int best = 16;
  for (int i = 17; i < 256; ++i)
    if (Distance(rgb, Xterm256Rgb(i)) < Distance(rgb, Xterm256Rgb(best))) best = i;
  return best;
}

ChafaCanvasMode CanvasModeOf(SymbolColours colours) {
  switch (colours) {
    case SymbolColours::Direct: return CHAFA_CANVAS_MODE_TRUECOLOR;
    case SymbolColours::Indexed256: return CHAFA_CANVAS_MODE_INDEXED_240;
    case SymbolColours::Ansi16: return CHAFA_CANVAS_MODE_INDEXED_16;
    case SymbolColours::Ansi16Fg8Bg: return CHAFA_CANVAS_MODE_INDEXED_16_8;
    case SymbolColours::None: break;
  }
  return CHAFA_CANVAS_MODE_FGBG;
}

// A map dot or two may fall on a text cell (a grid line or a path through
// a readout) without hiding its character; a marker drawn over it does
// hide it. At most half a pixel a pixel row of the cell may stray.
int StrayPixelsAllowed(int cellRows) { return cellRows / 2; }

// The cell's pixels are its character's glyph: glyph pixels in one colour
// (`ink`, not 0) and the rest 0, but for a few stray pixels.
bool CellShowsCharacter(int column, int row, uint8_t& ink) {
  const auto& g = Pc.Graphics;
  const uint8_t* glyph = FontGlyph(Pc.Text.Chars[row][column], g.CellRows);
  int inkCounts[16] = {}, glyphPixels = 0, strayPaper = 0;
  const int top = row * g.CellRows, left = column * 8;
  for (int y = 0; y < g.CellRows; ++y)
    for (int x = 0; x < 8; ++x) {
      const uint8_t pixel = g.Pixels[top + y][left + x] & 15;
      if (glyph[y] & (0x80 >> x)) {
        ++glyphPixels;
        ++inkCounts[pixel];
      } else if (pixel != 0) {
        ++strayPaper;
      }
    }
  ink = 1;
  for (int colour = 2; colour < 16; ++colour)
    if (inkCounts[colour] > inkCounts[ink]) ink = static_cast<uint8_t>(colour);
  // A blank is a blank where nothing is drawn over it, in the colours of
  // its row's text (so that a line of text goes out as one run).
  if (glyphPixels == 0) {
    ink = static_cast<uint8_t>(Pc.Text.Attributes[row][column] & g.ColourMask);
    return strayPaper == 0;
  }
  return inkCounts[ink] > 0 && glyphPixels - inkCounts[ink] + strayPaper <= StrayPixelsAllowed(g.CellRows);
}

}  // namespace

SymbolPicture::SymbolPicture(SymbolColours colours, bool sextants, bool unicode)
    : colours_(colours), sextants_(sextants), unicode_(unicode) {
  // Made once: chafa prepares its glyph tables with the map.
  ChafaSymbolMap* symbols = chafa_symbol_map_new();
  if (unicode_) {
    int tags = CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID;
    if (sextants_) tags |= CHAFA_SYMBOL_TAG_SEXTANT;
    chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(tags));
    chafa_symbol_map_remove_by_tags(symbols, CHAFA_SYMBOL_TAG_BAD);
  } else {
    chafa_symbol_map_add_by_tags(symbols,
                                 static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_ASCII | CHAFA_SYMBOL_TAG_SPACE));
  }
  symbolMap_ = symbols;
}

SymbolPicture::~SymbolPicture() { chafa_symbol_map_unref(static_cast<ChafaSymbolMap*>(symbolMap_)); }

void SymbolPicture::Layout(int columns, int lines, int cellWidth, int cellHeight) {
  const auto& g = Pc.Graphics;
  const int textRows = std::max(1, g.Height / std::max(1, g.CellRows));
  if (cellWidth <= 0 || cellHeight <= 0) cellWidth = 8, cellHeight = 16;
  int perColumn = std::max(1, columns / kScreenColumns), perRow = 1;
  for (;; --perColumn) {
    // Rows of a 4:3 picture 80 x perColumn cells wide.
    const double rows = kScreenColumns * perColumn * cellWidth * 0.75 / cellHeight;
    perRow = std::max(1, static_cast<int>(rows / textRows + 0.5));
    if (perColumn == 1 || textRows * perRow <= lines) break;
  }
  columnsPerText_ = perColumn;
  rowsPerText_ = perRow;
  columns_ = kScreenColumns * perColumn;
  rows_ = textRows * perRow;
  cells_.assign(static_cast<size_t>(columns_) * rows_, SymbolCell{});
  shownBackground_ = -1;  // all anew
}

int SymbolPicture::PixelRowOf(int gridRow) const {
  return static_cast<int>(static_cast<int64_t>(gridRow) * Pc.Graphics.Height / rows_);
}

void SymbolPicture::Update(bool whole, int& firstRow, int& endRow) {
  const auto& g = Pc.Graphics;
  firstRow = endRow = 0;
  if (!g.Open || rows_ == 0) return;
  const size_t pixels = static_cast<size_t>(g.Width) * g.Height;
  if (whole || shownWidth_ != g.Width || shownHeight_ != g.Height || shownBackground_ != g.BackgroundColour) {
    shownPixels_.assign(pixels, 0);
    shownChars_.assign(sizeof Pc.Text.Chars, 0);
    firstRow = 0;
    endRow = rows_;
  } else {
    // The pixel rows that differ, and the rows of text that do.
    int top = -1, bottom = -1;
    for (int y = 0; y < g.Height; ++y)
      if (std::memcmp(g.Pixels[y], &shownPixels_[static_cast<size_t>(y) * g.Width], g.Width) != 0) {
        if (top < 0) top = y;
        bottom = y + 1;
      }
    for (int row = 0; row < kScreenRows; ++row)
      if (std::memcmp(Pc.Text.Chars[row], &shownChars_[static_cast<size_t>(row) * kScreenColumns], kScreenColumns) !=
          0) {
        const int y0 = std::min(row * g.CellRows, g.Height), y1 = std::min((row + 1) * g.CellRows, g.Height);
        if (y0 >= y1) continue;
        top = top < 0 ? y0 : std::min(top, y0);
        bottom = std::max(bottom, y1);
      }
    if (top < 0) return;
    firstRow = static_cast<int>(static_cast<int64_t>(top) * rows_ / g.Height);
    endRow = static_cast<int>((static_cast<int64_t>(bottom) * rows_ + g.Height - 1) / g.Height);
    // Whole rows of text: their characters fill all their cells.
    firstRow -= firstRow % rowsPerText_;
    endRow = std::min(rows_, (endRow + rowsPerText_ - 1) / rowsPerText_ * rowsPerText_);
  }
  for (int y = 0; y < g.Height; ++y) std::memcpy(&shownPixels_[static_cast<size_t>(y) * g.Width], g.Pixels[y], g.Width);
  std::memcpy(shownChars_.data(), Pc.Text.Chars, sizeof Pc.Text.Chars);
  shownWidth_ = g.Width;
  shownHeight_ = g.Height;
  shownBackground_ = g.BackgroundColour;
  RenderScreen(frame_, true, false);
  Convert(firstRow, endRow);
  PrintTextCells(firstRow, endRow);
}

int SymbolPicture::ColourOf(uint32_t rgb) const {
  switch (colours_) {
    case SymbolColours::Direct: return static_cast<int>(rgb);
    case SymbolColours::Indexed256: return NearestXterm256(rgb);
    case SymbolColours::Ansi16:
    case SymbolColours::Ansi16Fg8Bg: return kPcToAnsi[NearestPcColour(rgb)];
    case SymbolColours::None: break;
  }
  return 0;
}

// A thin stroke (a grid dot, the path, a marker's arm) covers too little of
// any part of a cell for chafa to draw it: it would be averaged into a faint
// tint of the paper. In a cell where a colour covers a third or less, each
// sixth of the cell (a sextant's piece) that holds some of it is filled
// with it, so that it shows as a solid piece in its own colour. Only ink
// pixels with a neighbour count: a dotted grid line's lone dots are left to
// the tint, or the grid would draw over everything (and over the blanks of
// text); a marker's and the path's dots are two pixels wide.
void SymbolPicture::ThickenThinInk(int firstRow, int endRow, int top) {
  const int width = frame_.Width;
  auto at = [&](int x, int y) { return rgba_.data() + (static_cast<size_t>(y - top) * width + x) * 4; };
  auto rgbAt = [&](int x, int y) {
    const uint8_t* p = at(x, y);
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  };
  for (int row = firstRow; row < endRow; ++row) {
    const int y0 = PixelRowOf(row), y1 = PixelRowOf(row + 1);
    if (y1 <= y0) continue;
    for (int column = 0; column < columns_; ++column) {
      const int x0 = static_cast<int>(static_cast<int64_t>(column) * width / columns_);
      const int x1 = static_cast<int>(static_cast<int64_t>(column + 1) * width / columns_);
      if (x1 <= x0) continue;
      // The cell's colours, few as a map's are.
      constexpr int kKinds = 6;
      uint32_t kinds[kKinds];
      int counts[kKinds] = {}, kindCount = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint32_t rgb = rgbAt(x, y);
          int k = 0;
          while (k < kindCount && kinds[k] != rgb) ++k;
          if (k == kindCount) {
            if (kindCount == kKinds) continue;
            kinds[kindCount++] = rgb;
          }
          ++counts[k];
        }
      if (kindCount < 2) continue;
      const int area = (x1 - x0) * (y1 - y0);
      int ink = -1;
      for (int k = 0; k < kindCount; ++k)
        if (counts[k] * 3 <= area && (ink < 0 || counts[k] > counts[ink])) ink = k;
      if (ink < 0) continue;
      const uint32_t inkRgb = kinds[ink];
      for (int part = 0; part < 6; ++part) {
        const int px0 = x0 + (x1 - x0) * (part % 2) / 2, px1 = x0 + (x1 - x0) * (part % 2 + 1) / 2;
        const int py0 = y0 + (y1 - y0) * (part / 2) / 3, py1 = y0 + (y1 - y0) * (part / 2 + 1) / 3;
        bool holds = false;
        for (int y = py0; y < py1 && !holds; ++y)
          for (int x = px0; x < px1 && !holds; ++x)
            holds = rgbAt(x, y) == inkRgb && ((x + 1 < x1 && rgbAt(x + 1, y) == inkRgb) ||
                                               (y + 1 < y1 && rgbAt(x, y + 1) == inkRgb));
        if (!holds) continue;
        for (int y = py0; y < py1; ++y)
          for (int x = px0; x < px1; ++x) {
            uint8_t* p = at(x, y);
            p[0] = static_cast<uint8_t>(inkRgb >> 16);
            p[1] = static_cast<uint8_t>(inkRgb >> 8);
            p[2] = static_cast<uint8_t>(inkRgb);
          }
      }
    }
  }
}

void SymbolPicture::Convert(int firstRow, int endRow) {
  if (firstRow >= endRow) return;
  const int top = PixelRowOf(firstRow), bottom = PixelRowOf(endRow), width = frame_.Width;
  rgba_.resize(static_cast<size_t>(width) * (bottom - top) * 4);
  const bool ansi = colours_ == SymbolColours::Ansi16 || colours_ == SymbolColours::Ansi16Fg8Bg;
  uint32_t lastRgb = 0xFFFFFFFF, lastValue = 0;
  uint8_t* to = rgba_.data();
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < width; ++x, to += 4) {
      const uint32_t rgb = frame_.Pixels[static_cast<size_t>(y) * width + x];
      if (rgb != lastRgb) {
        lastRgb = rgb;
        lastValue = ansi ? kChafaAnsiRgb[kPcToAnsi[NearestPcColour(rgb)]] : rgb;
      }
      to[0] = static_cast<uint8_t>(lastValue >> 16);
      to[1] = static_cast<uint8_t>(lastValue >> 8);
      to[2] = static_cast<uint8_t>(lastValue);
      to[3] = 255;
    }
  ThickenThinInk(firstRow, endRow, top);
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, columns_, endRow - firstRow);
  chafa_canvas_config_set_canvas_mode(config, CanvasModeOf(colours_));
  chafa_canvas_config_set_color_extractor(config, CHAFA_COLOR_EXTRACTOR_AVERAGE);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  // Exact PC colours in, exact colours out: no contrast or saturation boost.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_symbol_map(config, static_cast<ChafaSymbolMap*>(symbolMap_));
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), width, bottom - top, width * 4);
  for (int row = firstRow; row < endRow; ++row)
    for (int column = 0; column < columns_; ++column) {
      SymbolCell& cell = cells_[static_cast<size_t>(row) * columns_ + column];
      cell.Character = static_cast<char32_t>(chafa_canvas_get_char_at(canvas, column, row - firstRow));
      int foreground = 0, background = 0;
      if (colours_ == SymbolColours::Direct)
        chafa_canvas_get_colors_at(canvas, column, row - firstRow, &foreground, &background);
      else chafa_canvas_get_raw_colors_at(canvas, column, row - firstRow, &foreground, &background);
      if (background < 0) background = 0;
      if (foreground < 0) foreground = background;
      // A full block is a blank in its colour where that can be a
      // background: the text between words then reads as blanks.
      if (cell.Character == U'\u2588' && (colours_ != SymbolColours::Ansi16Fg8Bg || foreground < 8)) {
        cell.Character = U' ';
        background = foreground;
      }
      if (cell.Character == U' ') foreground = background;  // a blank's ink is nothing to send
      cell.Foreground = foreground;
      cell.Background = background;
    }
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
}

void SymbolPicture::PrintTextCells(int firstRow, int endRow) {
  const auto& g = Pc.Graphics;
  const int textRows = std::min(kScreenRows, g.Height / g.CellRows);
  for (int row = 0; row < textRows; ++row) {
    const int gridTop = row * rowsPerText_;
    if (gridTop + rowsPerText_ <= firstRow || gridTop >= endRow) continue;
    int rowInk = -1;
    for (int column = 0; column < kScreenColumns; ++column) {
      uint8_t ink = 0;
      if (!CellShowsCharacter(column, row, ink)) continue;
      // The colours as shown: a glyph pixel in the ink, a paper pixel.
      const uint8_t* glyph = FontGlyph(Pc.Text.Chars[row][column], g.CellRows);
      uint32_t inkRgb = 0, paperRgb = 0;
      bool havePaper = false, haveInk = false;
      for (int y = 0; y < g.CellRows && !(havePaper && haveInk); ++y)
        for (int x = 0; x < 8; ++x) {
          const int py = row * g.CellRows + y, px = column * 8 + x;
          const uint32_t rgb = frame_.Pixels[static_cast<size_t>(py) * frame_.Width + px];
          const uint8_t pixel = g.Pixels[py][px] & 15;
          if ((glyph[y] & (0x80 >> x)) && pixel == ink) inkRgb = rgb, haveInk = true;
          else if (!(glyph[y] & (0x80 >> x)) && pixel == 0) paperRgb = rgb, havePaper = true;
        }
      if (!haveInk) inkRgb = kPcPalette[ink & 15];
      if (!havePaper) paperRgb = inkRgb;
      char32_t character = Cp437ToUnicode(Pc.Text.Chars[row][column]);
      if (!unicode_ && character >= 0x7F) character = U'?';
      int foreground = ColourOf(inkRgb);
      const int background = ColourOf(paperRgb);
      // A blank takes the ink of the text before it: the same colours run on.
      if (haveInk) rowInk = foreground;
      else if (rowInk >= 0) foreground = rowInk;
      const int gridLeft = column * columnsPerText_;
      for (int y = 0; y < rowsPerText_; ++y)
        for (int x = 0; x < columnsPerText_; ++x) {
          SymbolCell& cell = cells_[static_cast<size_t>(gridTop + y) * columns_ + gridLeft + x];
          const bool here = x == 0 && y == (rowsPerText_ - 1) / 2;
          cell.Character = here ? character : U' ';
          cell.Foreground = foreground;
          cell.Background = background;
        }
    }
  }
}
