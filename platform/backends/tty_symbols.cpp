#include "platform/backends/tty_symbols.h"

#include <chafa.h>

#include <algorithm>
#include <cstring>

#include "common/cp437.h"
#include "platform/backends/screen_render.h"
#include "platform/font.h"
#include "platform/pc_state.h"

namespace {

// The picture is converted in tiles of this many cells, one cell high:
// only the tiles that hold a change are converted again, and a tile is
// always converted alike (chafa's scaling is its own within a tile).
constexpr int kTileColumns = 8;

ChafaCanvas* NewCanvas(int columns, ChafaCanvasMode mode, ChafaSymbolMap* symbols) {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, columns, 1);
  chafa_canvas_config_set_canvas_mode(config, mode);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  // Exact PC colours in, exact colours out: no contrast or saturation boost.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_symbol_map(config, symbols);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_config_unref(config);
  return canvas;
}

void UnrefCanvas(void*& canvas) {
  if (canvas) chafa_canvas_unref(static_cast<ChafaCanvas*>(canvas));
  canvas = nullptr;
}

// PC colour number to ANSI colour number (the curses one).
constexpr int kPcToAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The colour each mark shows in, apart from land (light green) and sea
// (blue), from the frame (light red on the tall map) and from the marks it
// meets: the path from the station cross and the target X at its ends and
// from the day-night line it crosses. The station cross keeps the tall
// map's light red, the frame the colour it is drawn in. First in the list
// wins a cell.
struct MarkLook {
  MarkKind Kind;
  int PcColour;  // -1: the colour its pixels have
};
constexpr MarkLook kMarkLooks[] = {
    {MarkKind::kCursor, kLightMagenta},
    {MarkKind::kTarget, kLightMagenta},
    {MarkKind::kSun, kYellow},
    {MarkKind::kStation, kLightRed},
    {MarkKind::kPath, kWhite},
    {MarkKind::kDayNight, kLightCyan},
    {MarkKind::kFrame, -1},
};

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

// The symbol whose filled pieces are `pieces`: bit 0 the top left, bit 1
// the top right, and so on down; three rows of pieces as sextants, else two
// as quadrants.
char32_t PieceSymbol(unsigned pieces, bool sextants) {
  if (sextants) {
    if (pieces == 0) return U' ';
    if (pieces == 63) return U'\u2588';
    if (pieces == 21) return U'\u258C';  // the left half is a block element, not a sextant
    if (pieces == 42) return U'\u2590';
    return static_cast<char32_t>(0x1FB00 + pieces - 1 - (pieces > 21) - (pieces > 42));
  }
  static constexpr char32_t kQuadrants[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                              U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                              U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
  return kQuadrants[pieces & 15];
}

}  // namespace

SymbolPicture::SymbolPicture(SymbolColours colours, bool sextants, bool unicode)
    : colours_(colours), sextants_(sextants && unicode), unicode_(unicode) {
  // A tile is small: starting chafa's worker threads for each costs more
  // than they save.
  chafa_set_n_threads(1);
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
  // The PC's 16 colours are all the screen has: their terminal colours are
  // found once, not for each cell.
  for (int i = 0; i < 16; ++i) {
    terminalColours_[i] = 0;
    switch (colours_) {
      case SymbolColours::Direct: terminalColours_[i] = static_cast<int>(kPcPalette[i]); break;
      case SymbolColours::Indexed256: terminalColours_[i] = NearestXterm256(kPcPalette[i]); break;
      case SymbolColours::Ansi16:
      case SymbolColours::Ansi16Fg8Bg: terminalColours_[i] = kPcToAnsi[i]; break;
      case SymbolColours::None: break;
    }
  }
}

SymbolPicture::~SymbolPicture() {
  UnrefCanvas(tileCanvas_);
  UnrefCanvas(lastTileCanvas_);
  chafa_symbol_map_unref(static_cast<ChafaSymbolMap*>(symbolMap_));
}

void SymbolPicture::Layout(int columns, int lines, int cellWidth, int cellHeight) {
  const auto& g = Pc.Graphics;
  const int width = std::max(1, g.Width), height = std::max(1, g.Height);
  if (cellWidth <= 0 || cellHeight <= 0) cellWidth = 8, cellHeight = 16;
  columns = std::max(1, columns);
  lines = std::max(1, lines);
  // The largest 4:3 picture: the terminal's full height, or its full width
  // when that is the narrower; never more cells than the screen has pixels.
  const int rowLimit = std::min(lines, height), columnLimit = std::min(columns, width);
  int pictureRows = rowLimit;
  int pictureColumns = static_cast<int>(static_cast<double>(pictureRows) * cellHeight * 4 / 3 / cellWidth);
  if (pictureColumns > columnLimit) {
    pictureColumns = columnLimit;
    pictureRows = static_cast<int>(static_cast<double>(pictureColumns) * cellWidth * 3 / 4 / cellHeight + 0.5);
  }
  pictureColumns_ = std::clamp(pictureColumns, 1, columnLimit);
  rows_ = std::clamp(pictureRows, 1, rowLimit);
  columns_ = std::max(pictureColumns_, std::min(columns, 4 * kScreenColumns));
  layoutWidth_ = width;
  layoutHeight_ = height;
  cellLeft_.resize(static_cast<size_t>(pictureColumns_) + 1);
  cellTop_.resize(static_cast<size_t>(rows_) + 1);
  for (int c = 0; c <= pictureColumns_; ++c)
    cellLeft_[c] = static_cast<int>(static_cast<int64_t>(c) * width / pictureColumns_);
  for (int r = 0; r <= rows_; ++r) cellTop_[r] = static_cast<int>(static_cast<int64_t>(r) * height / rows_);
  columnOfX_.assign(static_cast<size_t>(width), 0);
  rowOfY_.assign(static_cast<size_t>(height), 0);
  for (int c = 0; c < pictureColumns_; ++c)
    for (int x = cellLeft_[c]; x < cellLeft_[c + 1]; ++x) columnOfX_[x] = c;
  for (int r = 0; r < rows_; ++r)
    for (int y = cellTop_[r]; y < cellTop_[r + 1]; ++y) rowOfY_[y] = r;
  const size_t cells = static_cast<size_t>(columns_) * rows_;
  picture_.assign(cells, SymbolCell{' ', 0, 0});
  cells_.assign(cells, SymbolCell{});
  overlay_.assign(cells, SymbolCell{});
  overlaid_.assign(cells, 0);
  shownBackground_ = -1;  // all anew

  UnrefCanvas(tileCanvas_);
  UnrefCanvas(lastTileCanvas_);
  auto* symbols = static_cast<ChafaSymbolMap*>(symbolMap_);
  tileCanvas_ = NewCanvas(std::min(kTileColumns, pictureColumns_), CanvasModeOf(colours_), symbols);
  if (pictureColumns_ > kTileColumns && pictureColumns_ % kTileColumns != 0)
    lastTileCanvas_ = NewCanvas(pictureColumns_ % kTileColumns, CanvasModeOf(colours_), symbols);
}

int SymbolPicture::ColourOf(uint32_t rgb) const {
  for (int i = 0; i < 16; ++i)
    if (kPcPalette[i] == rgb) return terminalColours_[i];
  switch (colours_) {
    case SymbolColours::Direct: return static_cast<int>(rgb);
    case SymbolColours::Indexed256: return NearestXterm256(rgb);
    case SymbolColours::Ansi16:
    case SymbolColours::Ansi16Fg8Bg: return kPcToAnsi[NearestPcColour(rgb)];
    case SymbolColours::None: break;
  }
  return 0;
}

void SymbolPicture::Update(bool whole, std::vector<int>& changedRows) {
  const auto& g = Pc.Graphics;
  changedRows.clear();
  if (!g.Open || rows_ == 0) return;
  if (g.Width != layoutWidth_ || g.Height != layoutHeight_) whole = true;
  const size_t pixels = static_cast<size_t>(g.Width) * g.Height;
  // The cells that changed in each grid row, [first, end).
  std::vector<int> firstChanged(static_cast<size_t>(rows_), pictureColumns_), endChanged(static_cast<size_t>(rows_), 0);
  bool textChanged[kScreenRows] = {};
  const int textRows = std::min(kScreenRows, g.Height / std::max(1, g.CellRows));
  if (whole || shownPixels_.size() != pixels || shownBackground_ != g.BackgroundColour) {
    shownPixels_.assign(pixels, 0);
    shownMarks_.assign(pixels, 0);
    std::fill(firstChanged.begin(), firstChanged.end(), 0);
    std::fill(endChanged.begin(), endChanged.end(), pictureColumns_);
    std::fill(textChanged, textChanged + kScreenRows, true);
    whole = true;
  }
  for (int y = 0; y < g.Height; ++y) {
    uint8_t* shownPixels = &shownPixels_[static_cast<size_t>(y) * g.Width];
    uint8_t* shownMarks = &shownMarks_[static_cast<size_t>(y) * g.Width];
    if (!whole && std::memcmp(g.Pixels[y], shownPixels, g.Width) == 0 &&
        std::memcmp(g.Marks[y], shownMarks, g.Width) == 0)
      continue;
    int first = 0, last = g.Width - 1;
    while (first < last && g.Pixels[y][first] == shownPixels[first] && g.Marks[y][first] == shownMarks[first]) ++first;
    while (last > first && g.Pixels[y][last] == shownPixels[last] && g.Marks[y][last] == shownMarks[last]) --last;
    std::memcpy(shownPixels, g.Pixels[y], g.Width);
    std::memcpy(shownMarks, g.Marks[y], g.Width);
    const int row = rowOfY_[y];
    firstChanged[row] = std::min(firstChanged[row], columnOfX_[first]);
    endChanged[row] = std::max(endChanged[row], columnOfX_[last] + 1);
    if (y / g.CellRows < kScreenRows) textChanged[y / g.CellRows] = true;
  }
  // The characters and their colours: a blank's colour is its row's text's.
  const size_t textBytes = sizeof Pc.Text.Chars + sizeof Pc.Text.Attributes;
  if (shownText_.size() != textBytes) shownText_.assign(textBytes, 0);
  for (int row = 0; row < kScreenRows; ++row) {
    uint8_t* shownChars = &shownText_[static_cast<size_t>(row) * kScreenColumns];
    uint8_t* shownAttributes = shownChars + sizeof Pc.Text.Chars;
    if (std::memcmp(Pc.Text.Chars[row], shownChars, kScreenColumns) == 0 &&
        std::memcmp(Pc.Text.Attributes[row], shownAttributes, kScreenColumns) == 0)
      continue;
    std::memcpy(shownChars, Pc.Text.Chars[row], kScreenColumns);
    std::memcpy(shownAttributes, Pc.Text.Attributes[row], kScreenColumns);
    textChanged[row] = true;
  }
  shownBackground_ = g.BackgroundColour;
  GraphicsColours(screenColours_);

  for (int row = 0; row < textRows; ++row)
    if (textChanged[row]) FindTextCells(row);
  for (int row = 0; row < rows_; ++row)
    for (int tile = firstChanged[row] / kTileColumns * kTileColumns; tile < endChanged[row]; tile += kTileColumns) {
      const int end = std::min(pictureColumns_, tile + kTileColumns);
      ConvertTile(row, tile, end);
      DrawMarks(row, tile, end);
    }
  PlaceText();
  for (int row = 0; row < rows_; ++row) {
    bool changed = whole;
    for (int column = 0; column < columns_; ++column) {
      const size_t at = static_cast<size_t>(row) * columns_ + column;
      SymbolCell shown = overlaid_[at] ? overlay_[at] : picture_[at];
      // A blank's ink is the one before it: the colours run on unchanged.
      if (shown.Character == U' ') shown.Foreground = column > 0 ? cells_[at - 1].Foreground : shown.Background;
      if (cells_[at] == shown) continue;
      cells_[at] = shown;
      changed = true;
    }
    if (changed) changedRows.push_back(row);
  }
}

void SymbolPicture::ConvertTile(int row, int firstColumn, int endColumn) {
  const auto& g = Pc.Graphics;
  const int top = cellTop_[row], bottom = cellTop_[row + 1];
  const int left = cellLeft_[firstColumn], width = cellLeft_[endColumn] - left;
  rgba_.resize(static_cast<size_t>(width) * (bottom - top) * 4);
  uint8_t* to = rgba_.data();
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < left + width; ++x, to += 4) {
      const uint32_t rgb = screenColours_[g.Pixels[y][x] & 15];
      to[0] = static_cast<uint8_t>(rgb >> 16);
      to[1] = static_cast<uint8_t>(rgb >> 8);
      to[2] = static_cast<uint8_t>(rgb);
      to[3] = 255;
    }
  auto* canvas = static_cast<ChafaCanvas*>(
      endColumn - firstColumn == kTileColumns || !lastTileCanvas_ ? tileCanvas_ : lastTileCanvas_);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), width, bottom - top, width * 4);
  for (int column = firstColumn; column < endColumn; ++column) {
    SymbolCell& cell = picture_[static_cast<size_t>(row) * columns_ + column];
    const int at = column - firstColumn;
    cell.Character = static_cast<char32_t>(chafa_canvas_get_char_at(canvas, at, 0));
    int foreground = 0, background = 0;
    if (colours_ == SymbolColours::Direct) chafa_canvas_get_colors_at(canvas, at, 0, &foreground, &background);
    else chafa_canvas_get_raw_colors_at(canvas, at, 0, &foreground, &background);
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
}

// The marks by hand: chafa weighs a cell's pixels alike, and a path or an
// X of two-pixel dots covers too little of any cell to win one. A cell
// with pixels of a mark shows the pieces that hold them, filled, in the
// mark's colour, on the colour most of its other pixels have.
void SymbolPicture::DrawMarks(int row, int firstColumn, int endColumn) {
  const auto& g = Pc.Graphics;
  const int y0 = cellTop_[row], y1 = cellTop_[row + 1];
  const int pieceRows = sextants_ ? 3 : 2;
  for (int column = firstColumn; column < endColumn; ++column) {
    const int x0 = cellLeft_[column], x1 = cellLeft_[column + 1];
    uint8_t present = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) present |= g.Marks[y][x];
    if (present == 0) continue;
    const MarkLook* look = nullptr;
    for (const MarkLook& candidate : kMarkLooks)
      if (present & MarkBit(candidate.Kind)) {
        look = &candidate;
        break;
      }
    if (!look) continue;
    const uint8_t bit = MarkBit(look->Kind);
    unsigned pieces = 0;
    int markCounts[16] = {}, otherCounts[16] = {};
    for (int y = y0; y < y1; ++y) {
      const int pieceRow = (y - y0) * pieceRows / (y1 - y0);
      for (int x = x0; x < x1; ++x) {
        const int colour = g.Pixels[y][x] & 15;
        if (g.Marks[y][x] & bit) {
          pieces |= 1u << (pieceRow * 2 + ((x - x0) * 2 >= (x1 - x0) ? 1 : 0));
          ++markCounts[colour];
        } else {
          ++otherCounts[colour];
        }
      }
    }
    const int markPixel = static_cast<int>(std::max_element(markCounts, markCounts + 16) - markCounts);
    const int otherPixel = static_cast<int>(std::max_element(otherCounts, otherCounts + 16) - otherCounts);
    const uint32_t inkRgb = look->PcColour >= 0 ? kPcPalette[look->PcColour] : screenColours_[markPixel];
    const bool anyOther = otherCounts[otherPixel] > 0;
    SymbolCell& cell = picture_[static_cast<size_t>(row) * columns_ + column];
    cell.Foreground = ColourOf(inkRgb);
    cell.Background = anyOther ? ColourOf(screenColours_[otherPixel]) : cell.Foreground;
    if (!unicode_) {
      cell.Character = U'*';
    } else {
      if (!anyOther) pieces = sextants_ ? 63u : 15u;
      cell.Character = PieceSymbol(pieces, sextants_);
    }
  }
}

void SymbolPicture::FindTextCells(int pcRow) {
  for (int column = 0; column < kScreenColumns; ++column) {
    TextCell& cell = text_[pcRow][column];
    uint8_t ink = 0;
    cell.Shows = CellShowsCharacter(column, pcRow, ink);
    if (!cell.Shows) continue;
    const uint8_t code = Pc.Text.Chars[pcRow][column];
    char32_t character = Cp437ToUnicode(code);
    if (character == 0) character = U' ';
    if (!unicode_ && character >= 0x7F) character = U'?';
    cell.Character = character;
    cell.Blank = character == U' ' || character == 0xA0;
    cell.Foreground = ColourOf(screenColours_[ink & 15]);
    cell.Background = ColourOf(screenColours_[0]);
  }
}

// The text over the picture: the cells that the screen's text covers show
// its paper, and each row of text is written, crisp, on the grid row where
// its middle falls (one grid row to each, kept in order, when the picture
// has fewer rows than the screen has text rows); its words start where
// they stand on the picture, in one piece.
void SymbolPicture::PlaceText() {
  const auto& g = Pc.Graphics;
  std::fill(overlaid_.begin(), overlaid_.end(), 0);
  const int textRows = std::min(kScreenRows, g.Height / std::max(1, g.CellRows));
  if (textRows == 0) return;
  for (int row = 0; row < rows_; ++row) {
    const int pcRow = std::min(textRows - 1, ((cellTop_[row] + cellTop_[row + 1]) / 2) / g.CellRows);
    for (int column = 0; column < pictureColumns_; ++column) {
      const int pcColumn = std::min(kScreenColumns - 1, ((cellLeft_[column] + cellLeft_[column + 1]) / 2) / 8);
      const TextCell& text = text_[pcRow][pcColumn];
      if (!text.Shows) continue;
      const size_t at = static_cast<size_t>(row) * columns_ + column;
      overlay_[at] = SymbolCell{U' ', text.Foreground, text.Background};
      overlaid_[at] = 1;
    }
  }
  // The rows with words, and the grid row for each.
  int wordRows[kScreenRows], gridRows[kScreenRows], count = 0;
  for (int pcRow = 0; pcRow < textRows; ++pcRow) {
    bool words = false;
    for (int column = 0; column < kScreenColumns && !words; ++column)
      words = text_[pcRow][column].Shows && !text_[pcRow][column].Blank;
    if (!words) continue;
    const int middle = std::min(g.Height - 1, pcRow * g.CellRows + g.CellRows / 2);
    wordRows[count] = pcRow;
    gridRows[count] = rowOfY_[middle];
    if (count > 0) gridRows[count] = std::max(gridRows[count], gridRows[count - 1] + 1);
    ++count;
  }
  for (int i = count - 1; i >= 0; --i) {
    gridRows[i] = std::min(gridRows[i], i + 1 < count ? gridRows[i + 1] - 1 : rows_ - 1);
  }
  for (int i = 0; i < count; ++i)
    if (gridRows[i] >= 0) PlaceTextRow(wordRows[i], gridRows[i]);
}

void SymbolPicture::PlaceTextRow(int pcRow, int gridRow) {
  // Words: characters with at most one blank between them.
  struct Run {
    int First, End, Column;
  };
  Run runs[kScreenColumns];
  int count = 0;
  const TextCell* cells = text_[pcRow];
  for (int column = 0; column < kScreenColumns;) {
    if (!cells[column].Shows || cells[column].Blank) {
      ++column;
      continue;
    }
    int end = column + 1;
    for (;;) {
      if (end < kScreenColumns && cells[end].Shows && !cells[end].Blank) ++end;
      else if (end + 1 < kScreenColumns && cells[end].Shows && cells[end + 1].Shows && !cells[end + 1].Blank) end += 2;
      else break;
    }
    const int middle = std::min(Pc.Graphics.Width - 1, column * 8 + 4);
    runs[count++] = Run{column, end, columnOfX_[middle]};
    column = end;
  }
  // In order, at least as far apart as on the screen (a narrower picture
  // keeps the row's own spacing), and within the grid, where they may move
  // up to a blank apart.
  for (int i = 1; i < count; ++i)
    runs[i].Column = std::max(runs[i].Column, runs[i - 1].Column + (runs[i].First - runs[i - 1].First));
  for (int i = count - 1; i >= 0; --i) {
    const int limit = i + 1 < count ? runs[i + 1].Column - 1 : columns_;
    runs[i].Column = std::min(runs[i].Column, limit - (runs[i].End - runs[i].First));
  }
  for (int i = 0; i < count; ++i)
    for (int k = runs[i].First; k < runs[i].End; ++k) {
      const int column = runs[i].Column + k - runs[i].First;
      if (column < 0 || column >= columns_) continue;
      const size_t at = static_cast<size_t>(gridRow) * columns_ + column;
      overlay_[at] = SymbolCell{cells[k].Character, cells[k].Foreground, cells[k].Background};
      overlaid_[at] = 1;
    }
}
