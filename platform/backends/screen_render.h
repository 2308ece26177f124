// The screen as true-colour pixels, for the window and for PNG dumps.
#pragma once
#include <cstdint>
#include <vector>

// The 16 colours of the PC's text and EGA/VGA graphics, as 0xRRGGBB.
extern const uint32_t kPcPalette[16];

struct RenderedScreen {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xRRGGBB, row by row
};

// Text mode: the cell grid at 8 x 16 pixels a cell (640 x 400), blinking
// cells shown as `blinkVisible` says, the cursor as an underline when
// `showCursor`. Graphics mode: the framebuffer with the background colour
// for pixels of colour 0.
void RenderScreen(RenderedScreen& out, bool blinkVisible, bool showCursor);
// What each of the graphics screen's pixel numbers 0-15 shows, as RenderScreen
// draws it (colour 0 in the background colour, the two-colour mode as CGA's).
void GraphicsColours(uint32_t (&colours)[16]);
