#include "platform/backends/tty_pixels.h"

#include <chafa.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/pc_state.h"

namespace {

// A kitty tile, in cells: small enough that a cursor step sends little,
// large enough that a whole picture of tiles is not mostly headers.
constexpr int kKittyTileColumns = 4;

ChafaPixelMode PixelModeOf(TermGraphics protocol) {
  switch (protocol) {
    case TermGraphics::Kitty: return CHAFA_PIXEL_MODE_KITTY;
    case TermGraphics::Iterm2: return CHAFA_PIXEL_MODE_ITERM2;
    default: break;
  }
  return CHAFA_PIXEL_MODE_SIXELS;
}

// Cursor to a cell (1-based), with the cursor saved before and restored
// after, so that the curses screen's idea of the cursor stays right.
std::string At(int column, int row, const std::string& image) {
  char move[32];
  std::snprintf(move, sizeof move, "\0337\033[%d;%dH", row + 1, column + 1);
  return move + image + "\0338";
}

}  // namespace

PixelPicture::PixelPicture(TermGraphics protocol, int maxWidth, int maxHeight)
    : protocol_(protocol), maxWidth_(std::max(kSixelBand, maxWidth)), maxHeight_(std::max(kSixelBand, maxHeight)) {}

PixelPicture::~PixelPicture() = default;

void PixelPicture::Layout(int columns, int lines, int cellWidth, int cellHeight) {
  if (cellWidth <= 0 || cellHeight <= 0) cellWidth = 8, cellHeight = 16;
  cellWidth_ = std::clamp(cellWidth, 1, kMaxCellPixels);
  cellHeight_ = std::clamp(cellHeight, 1, kMaxCellPixels);
  // Free below the picture: the last line, and with cells lower than a
  // band, room for one more.
  const int freeLines = 1 + (cellHeight_ < kSixelBand ? (kSixelBand + cellHeight_ - 1) / cellHeight_ : 0);
  const int columnLimit = std::min(std::max(0, columns), maxWidth_ / cellWidth_);
  const int rowLimit = std::min(std::max(0, lines - freeLines), (maxHeight_ - kSixelBand) / cellHeight_);
  columns_ = columnLimit;
  rows_ = static_cast<int>(columns_ * cellWidth_ * 0.75 / cellHeight_ + 0.5);
  if (rows_ > rowLimit) {
    rows_ = rowLimit;
    columns_ = std::min(columnLimit, static_cast<int>(rows_ * cellHeight_ / 0.75 / cellWidth_ + 0.5));
  }
  if (columns_ < 1 || rows_ < 1 || rows_ * cellHeight_ < kSixelBand) columns_ = rows_ = 0;
  const size_t pitch = static_cast<size_t>(columns_) * cellWidth_ * 4;
  picture_.assign(pitch * (static_cast<size_t>(rows_) * cellHeight_ + kSixelBand), 0);
  for (size_t i = 3; i < picture_.size(); i += 4) picture_[i] = 255;
  scaled_.assign(static_cast<size_t>(columns_) * cellWidth_ * rows_ * cellHeight_, 0);
  shownPicture_.clear();
  shownBackground_ = -1;
}

bool PixelPicture::Changed(const CellRect& tile) const {
  const size_t pitch = static_cast<size_t>(columns_) * cellWidth_ * 4;
  const size_t left = static_cast<size_t>(tile.Column) * cellWidth_ * 4,
               length = static_cast<size_t>(tile.Columns) * cellWidth_ * 4;
  for (int y = tile.Row * cellHeight_; y < (tile.Row + tile.Rows) * cellHeight_; ++y)
    if (std::memcmp(&picture_[y * pitch + left], &shownPicture_[y * pitch + left], length) != 0) return true;
  return false;
}

PixelRect PixelPicture::Render(const PixelRect& source) {
  const auto& g = Pc.Graphics;
  if (frame_.Width != g.Width || frame_.Height != g.Height) {
    RenderScreen(frame_, true, false);
  } else {
    uint32_t colours[16];
    GraphicsColours(colours);
    for (int y = source.Y; y < source.Y + source.Height; ++y)
      for (int x = source.X; x < source.X + source.Width; ++x)
        frame_.Pixels[static_cast<size_t>(y) * g.Width + x] = colours[g.Pixels[y][x] & 15];
  }
  const int width = columns_ * cellWidth_, height = rows_ * cellHeight_;
  const PixelRect area{0, 0, width, height};
  const PixelRect target = ScaledArea(source, g.Width, g.Height, area);
  ScaleInto(frame_, area, target, scaled_.data(), width, 0);
  for (int y = target.Y; y < target.Y + target.Height; ++y)
    for (int x = target.X; x < target.X + target.Width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      picture_[i * 4] = static_cast<uint8_t>(scaled_[i] >> 16);
      picture_[i * 4 + 1] = static_cast<uint8_t>(scaled_[i] >> 8);
      picture_[i * 4 + 2] = static_cast<uint8_t>(scaled_[i]);
    }
  return target;
}

std::string PixelPicture::Update(bool whole) {
  const auto& g = Pc.Graphics;
  if (!g.Open || columns_ == 0) return "";
  const size_t pixels = static_cast<size_t>(g.Width) * g.Height;
  const bool sameScreen = shownPixels_.size() == pixels && shownBackground_ == g.BackgroundColour &&
                          frame_.Width == g.Width && frame_.Height == g.Height && !shownPicture_.empty();
  whole = whole || !sameScreen;
  // The screen's pixels that changed.
  PixelRect source{0, 0, g.Width, g.Height};
  if (!whole) {
    int top = g.Height, bottom = -1, left = g.Width, right = -1;
    for (int y = 0; y < g.Height; ++y) {
      const uint8_t* shown = &shownPixels_[static_cast<size_t>(y) * g.Width];
      if (std::memcmp(g.Pixels[y], shown, g.Width) == 0) continue;
      int first = 0, last = g.Width - 1;
      while (g.Pixels[y][first] == shown[first]) ++first;
      while (g.Pixels[y][last] == shown[last]) --last;
      top = std::min(top, y);
      bottom = y;
      left = std::min(left, first);
      right = std::max(right, last);
    }
    if (bottom < 0) return "";
    source = PixelRect{left, top, right - left + 1, bottom - top + 1};
  }
  shownPixels_.resize(pixels);
  for (int y = source.Y; y < source.Y + source.Height; ++y)
    std::memcpy(&shownPixels_[static_cast<size_t>(y) * g.Width], g.Pixels[y], g.Width);
  shownBackground_ = g.BackgroundColour;
  const PixelRect target = Render(source);
  if (target.Empty()) return "";
  // The rows and columns of cells that may have changed.
  const int firstRow = target.Y / cellHeight_,
            endRow = std::min(rows_, (target.Y + target.Height - 1) / cellHeight_ + 1);
  const int firstColumn = target.X / cellWidth_,
            endColumn = std::min(columns_, (target.X + target.Width - 1) / cellWidth_ + 1);

  std::string out;
  if (protocol_ == TermGraphics::Kitty) {
    // Kitty keeps every image over the text: one image per tile, the
    // tile's old one deleted (with its data) by its place: an image without
    // a number gets no answers, and chafa's text needs no number put in.
    if (whole) out = Removal();
    for (int row = firstRow; row < endRow; ++row)
      for (int across = firstColumn / kKittyTileColumns; across * kKittyTileColumns < endColumn; ++across) {
        const int column = across * kKittyTileColumns;
        const CellRect tile{column, row, std::min(kKittyTileColumns, columns_ - column), 1};
        if (!whole && !Changed(tile)) continue;
        char remove[64];
        std::snprintf(remove, sizeof remove, "\033_Ga=d,d=P,x=%d,y=%d,q=2\033\\", column + 1, row + 1);
        if (!whole) out += remove;
        out += At(column, row, Image(tile));
      }
  } else if (whole) {
    out = At(0, 0, Image(CellRect{0, 0, columns_, rows_}));
  } else {
    // The others draw over what was there: each row of cells sends the
    // cells from its first changed one to its last.
    for (int row = firstRow; row < endRow; ++row) {
      int first = -1, last = -1;
      for (int column = firstColumn; column < endColumn; ++column)
        if (Changed(CellRect{column, row, 1, 1})) {
          if (first < 0) first = column;
          last = column;
        }
      if (first >= 0) out += At(first, row, Image(CellRect{first, row, last - first + 1, 1}));
    }
  }
  if (whole) {
    shownPicture_ = picture_;
  } else {
    const size_t pitch = static_cast<size_t>(columns_) * cellWidth_ * 4;
    const size_t from = static_cast<size_t>(firstRow) * cellHeight_ * pitch;
    const size_t to = static_cast<size_t>(endRow) * cellHeight_ * pitch;
    std::memcpy(&shownPicture_[from], &picture_[from], to - from);
  }
  return out;
}

std::string PixelPicture::Image(const CellRect& cells) {
  const int width = cells.Columns * cellWidth_;
  int height = cells.Rows * cellHeight_;
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  if (protocol_ == TermGraphics::Sixel) {
    // Sixels come in bands of six pixel rows, and chafa scales a picture
    // to whole bands: the image is made whole bands of the picture's own
    // pixels, reaching a little into the next row of cells, so that
    // nothing is scaled.
    // At the picture's foot the last band ends short of it, unless that
    // leaves none: then it reaches into the black band below the picture.
    const int below = rows_ * cellHeight_ - cells.Row * cellHeight_;
    height = (height + kSixelBand - 1) / kSixelBand * kSixelBand;
    if (height > below) height = std::max(kSixelBand, below / kSixelBand * kSixelBand);
    chafa_canvas_config_set_geometry(config, 1, 1);
    chafa_canvas_config_set_cell_geometry(config, width, height);
  } else {
    chafa_canvas_config_set_geometry(config, cells.Columns, cells.Rows);
    chafa_canvas_config_set_cell_geometry(config, cellWidth_, cellHeight_);
  }
  chafa_canvas_config_set_pixel_mode(config, PixelModeOf(protocol_));
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  // Exact PC colours in, exact colours out: no contrast or saturation boost.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  const size_t pitch = static_cast<size_t>(columns_) * cellWidth_ * 4;
  const uint8_t* from = &picture_[static_cast<size_t>(cells.Row) * cellHeight_ * pitch +
                                  static_cast<size_t>(cells.Column) * cellWidth_ * 4];
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, from, width, height, static_cast<int>(pitch));
  ChafaTermInfo* info = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  GString* printed = chafa_canvas_print(canvas, info);
  std::string image(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_term_info_unref(info);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return image;
}

std::string PixelPicture::Removal() const {
  if (protocol_ != TermGraphics::Kitty) return "";
  return "\033_Ga=d,d=A,q=2\033\\";
}
