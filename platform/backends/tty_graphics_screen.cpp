#include "platform/backends/tty_graphics_screen.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <chafa.h>

#include "platform/backends/tty_colours.h"
#include "platform/backends/tty_pixels.h"
#include "platform/backends/tty_symbols.h"

namespace {

// ANSI colour number to PC colour number (the same swap both ways).
constexpr int kAnsiToPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

SymbolColours TerminalColours(bool colourPairs) {
  if (!has_colors() || COLORS < 8) return SymbolColours::None;
  // Colour pairs made as the picture needs them (curses' alloc_pair), or
  // the fixed PC pairs of the text screen with 8 backgrounds.
  const bool manyPairs = COLOR_PAIRS >= 256;
  if (manyPairs && (COLORS >= 0x1000000 || tigetflag(const_cast<char*>("RGB")) > 0)) return SymbolColours::Direct;
  if (manyPairs && COLORS >= 256) return SymbolColours::Indexed256;
  if (manyPairs && COLORS >= 16) return SymbolColours::Ansi16;
  return colourPairs ? SymbolColours::Ansi16Fg8Bg : SymbolColours::None;
}

// The terminal's cell in pixels, as it reports it; a size beyond belief
// (a cell over kMaxCellPixels) is held there.
void CellSize(int& width, int& height) {
  winsize size{};
  width = 8;
  height = 16;  // what most terminals' cells are, when they do not tell
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 && size.ws_xpixel > 0 &&
      size.ws_ypixel > 0) {
    width = std::clamp(size.ws_xpixel / size.ws_col, 1, kMaxCellPixels);
    height = std::clamp(size.ws_ypixel / size.ws_row, 1, kMaxCellPixels);
  }
}

}  // namespace

void WriteToTerminal(const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<size_t>(written);
  }
}

TerminalGraphicsScreen::TerminalGraphicsScreen(TermGraphics mode, bool utf8, bool colourPairs, bool brightColours,
                                               int maxImageWidth, int maxImageHeight)
    : mode_(mode), utf8_(utf8), colourPairs_(colourPairs), brightColours_(brightColours) {
  // What changes at a time is small (a cursor step, a clock): starting
  // chafa's worker threads for each piece costs more than they save.
  chafa_set_n_threads(1);
  if (mode_ == TermGraphics::Symbols) {
    const char* term = std::getenv("TERM");
    const bool linuxConsole = term && std::strcmp(term, "linux") == 0;  // its font has no sextants
    symbols_ = std::make_unique<SymbolPicture>(TerminalColours(colourPairs), !linuxConsole, utf8);
  } else {
    pixels_ = std::make_unique<PixelPicture>(mode_, maxImageWidth, maxImageHeight);
  }
}

TerminalGraphicsScreen::~TerminalGraphicsScreen() = default;

void TerminalGraphicsScreen::Open() {
  curs_set(0);  // a graphics screen shows no text cursor
  laidOut_ = false;
}

void TerminalGraphicsScreen::Close() {
  if (pixels_) WriteToTerminal(pixels_->Removal());
  curs_set(1);
  clearok(curscr, TRUE);
  laidOut_ = false;
}

std::string TerminalGraphicsScreen::Removal() const { return pixels_ ? pixels_->Removal() : ""; }

void TerminalGraphicsScreen::Flash(bool on) {
  if (reversed_ == on) return;
  reversed_ = on;
  if (!laidOut_) Present(true);
  if (symbols_) {
    for (int row = 0; row < symbols_->Rows(); ++row) DrawSymbolRow(row);
    refresh();
    return;
  }
  // Pixels cannot be reversed cheaply: the terminal's own reverse screen
  // (DECSCNM, what its visual bell uses) shows at least the paper flash;
  // a terminal without it ignores the sequence. Going back to the normal
  // screen may take the picture with it (xterm's does): it is drawn anew.
  WriteToTerminal(on ? "\033[?5h" : "\033[?5l");
  if (!on) Present(true);
}

void TerminalGraphicsScreen::Layout() {
  int cellWidth = 8, cellHeight = 16;
  CellSize(cellWidth, cellHeight);
  if (symbols_) symbols_->Layout(COLS, LINES, cellWidth, cellHeight);
  if (pixels_) pixels_->Layout(COLS, LINES, cellWidth, cellHeight);
  laidOut_ = true;
}

void TerminalGraphicsScreen::Present(bool whole) {
  whole = whole || !laidOut_;
  if (whole) {
    Layout();
    erase();
    clearok(curscr, TRUE);
  }
  if (symbols_) {
    PresentSymbols(whole);
    return;
  }
  if (whole) refresh();  // the screen cleared under the picture
  const std::string picture = pixels_->Update(whole);
  if (!picture.empty()) WriteToTerminal(picture);
}

void TerminalGraphicsScreen::PresentSymbols(bool whole) {
  symbols_->Update(whole, changedRows_);
  for (const int row : changedRows_) DrawSymbolRow(row);
  if (whole || !changedRows_.empty()) refresh();
}

void TerminalGraphicsScreen::DrawSymbolRow(int row) {
  const SymbolColours colours = symbols_->Colours();
  if (row >= LINES) return;
  const int columns = std::min(COLS, symbols_->Columns());
  for (int column = 0; column < columns; ++column) {
    const SymbolCell& cell = symbols_->Cell(column, row);
    CursesLook look;
    int pair = 0;
    switch (colours) {
      case SymbolColours::Direct:
      case SymbolColours::Indexed256:
      case SymbolColours::Ansi16: pair = std::max(0, alloc_pair(cell.Foreground, cell.Background)); break;
      case SymbolColours::Ansi16Fg8Bg:
        look = PcColourLook(kAnsiToPc[cell.Foreground & 15], kAnsiToPc[cell.Background & 15] & 7, colourPairs_,
                            brightColours_);
        pair = look.Pair;
        break;
      case SymbolColours::None: break;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cell.Character), 0};
    if (!utf8_ && cell.Character >= 0x7F) text[0] = L'?';
    if (reversed_) look.Attributes ^= A_REVERSE;
    cchar_t shown;
    setcchar(&shown, text, look.Attributes, static_cast<short>(std::min(pair, 32767)), &pair);
    mvadd_wch(row, column, &shown);
  }
}
