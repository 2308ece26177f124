// The graphics screen: an indexed framebuffer of the adapter's size.
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/font.h"

namespace {

// A closed screen contains no point, so after CloseGraph drawing is dropped and GetPixel gives 0.
bool Inside(int x, int y) {
  return Pc.Graphics.Open && x >= 0 && y >= 0 && x < Pc.Graphics.Width && y < Pc.Graphics.Height;
}

// Line, PutPixel and OutTextXY all draw through here, which clips and masks for them. With the CGA
// mask of 1, colour 14 is stored as 0 and colour 15 as 1.
void SetPixel(int x, int y, int colour) {
  if (!Inside(x, y)) return;
  auto& g = Pc.Graphics;
  g.Pixels[y][x] = static_cast<uint8_t>(colour & g.ColourMask);
  // Outside a mark, drawing over a pixel wipes all its marks; within one, only the current mark's
  // bit is set or cleared and the others stay.
  if (g.MarkSet == 0) g.Marks[y][x] = 0;
  else if (g.MarkDrawn) g.Marks[y][x] |= g.MarkSet;
  else g.Marks[y][x] &= static_cast<uint8_t>(~g.MarkSet);
  MarkScreenChanged();
}

}  // namespace

void DetectGraph(int& driver, int& mode) {
  switch (Pc.DetectedAdapter) {
    case Adapter::Vga: driver = kDriverVga; mode = 2; break;   // 640 x 480, 16 colours
    case Adapter::Ega: driver = kDriverEga; mode = 1; break;   // 640 x 350, 16 colours
    case Adapter::Cga: driver = kDriverCga; mode = 4; break;   // 640 x 200, 2 colours
    case Adapter::None: driver = kDriverNone; mode = 0; break;
  }
}

// The requested mode is ignored: the driver alone fixes size, colours and cell height. On false,
// Open is left as it was, though a backend failure comes after the new size is stored.
bool InitGraph(int& driver, int& mode, const char* /*path*/) {
  (void)mode;
  auto& g = Pc.Graphics;
  switch (driver) {
    case kDriverVga: g.Width = 640; g.Height = 480; g.ColourMask = 15; g.CellRows = 16; break;
    case kDriverEga: g.Width = 640; g.Height = 350; g.ColourMask = 15; g.CellRows = 14; break;
    case kDriverCga: g.Width = 640; g.Height = 200; g.ColourMask = 1; g.CellRows = 8; break;
    default: return false;
  }
  if (!ActiveBackend || !ActiveBackend->OpenGraphics()) return false;
  std::memset(g.Pixels, 0, sizeof g.Pixels);
  std::memset(g.Marks, 0, sizeof g.Marks);
  g.MarkSet = 0;
  std::memset(Pc.Text.GraphicsInk, kCellNotInGraphics, sizeof Pc.Text.GraphicsInk);
  g.DrawColour = g.ColourMask;
  g.BackgroundColour = kBlack;
  g.Open = true;
  MarkScreenChanged();
  return true;
}

void CloseGraph() {
  if (!Pc.Graphics.Open) return;
  Pc.Graphics.Open = false;
  if (ActiveBackend) ActiveBackend->CloseGraphics();
  MarkScreenChanged();
}

bool GraphicsOpen() { return Pc.Graphics.Open; }
int GetMaxX() { return Pc.Graphics.Width - 1; }
int GetMaxY() { return Pc.Graphics.Height - 1; }
int CellHeight() { return Pc.Graphics.CellRows; }

// Kept unmasked, since SetPixel masks it; it affects only later drawing, so the screen is not
// marked as changed.
void SetColor(int colour) { Pc.Graphics.DrawColour = colour; }
void SetBkColor(int colour) {
  Pc.Graphics.BackgroundColour = colour;
  MarkScreenChanged();
}
int GetBkColor() { return Pc.Graphics.BackgroundColour; }

// From (0,0) to (2,1) the error starts at 2 - 1 = 1, and the points drawn are (0,0), (1,1) and
// (2,1).
void Line(int x1, int y1, int x2, int y2) {
  // Bresenham; both end points are drawn, points outside are dropped.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    SetPixel(x1, y1, Pc.Graphics.DrawColour);
    if (x1 == x2 && y1 == y2) break;
    // Both tests need the error from before this step; when both hold, the step is diagonal.
    const int e2 = 2 * error;
    if (e2 >= dy) { error += dy; x1 += sx; }
    if (e2 <= dx) { error += dx; y1 += sy; }
  }
}

void PutPixel(int x, int y, int colour) { SetPixel(x, y, colour); }

// Marks do not nest: a second call replaces the first, and EndMark ends marking altogether.
void BeginMark(MarkKind kind, bool drawn) {
  Pc.Graphics.MarkSet = MarkBit(kind);
  Pc.Graphics.MarkDrawn = drawn;
}

void EndMark() { Pc.Graphics.MarkSet = 0; }

int GetPixel(int x, int y) { return Inside(x, y) ? Pc.Graphics.Pixels[y][x] : 0; }

void OutTextXY(int x, int y, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast keeps codes above 127 from becoming negative where char is signed.
    const uint8_t* glyph = FontGlyph(static_cast<uint8_t>(text[i]), 8);
    const int left = x + static_cast<int>(i) * 8;
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[row] & (0x80 >> column)) SetPixel(left + column, y + row, Pc.Graphics.DrawColour);
  }
}
