/*
 * Turns the screen state held in Pc into one 0xRRGGBB value per pixel. RenderScreen takes the
 * graphics path while graphics is open and the text path otherwise; both set the output's size
 * before filling it, so one RenderedScreen can be reused across mode changes. GraphicsColours
 * supplies the colours of graphics pixels and can be called alone to redraw a part in the same
 * colours.
 */
#include "platform/backends/screen_render.h"

#include "platform/font.h"
#include "platform/pc_state.h"

const uint32_t kPcPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

void RenderText(RenderedScreen& out, bool blinkVisible, bool showCursor) {
  out.Width = kScreenColumns * 8;
  out.Height = kScreenRows * 16;
  out.Pixels.assign(static_cast<size_t>(out.Width) * out.Height, 0);
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) {
      const uint8_t attribute = Pc.Text.Attributes[row][column];
      const uint8_t* glyph = FontGlyph(Pc.Text.Chars[row][column], 16);
      const bool hidden = (attribute & 0x80) && !blinkVisible;
      // Attribute 0x1E gives ink 14 (yellow) on paper 1 (blue); bit 7 is the blink bit and stays
      // out of the paper number, hence the mask 7.
      const uint32_t ink = kPcPalette[attribute & 15], paper = kPcPalette[(attribute >> 4) & 7];
      const bool cursorHere = showCursor && row + 1 == Pc.Text.CursorRow && column + 1 == Pc.Text.CursorColumn;
      for (int y = 0; y < 16; ++y) {
        uint8_t bits = hidden ? 0 : glyph[y];
        // Comes after the blink test, so the cursor shows in the cell's bottom two pixel rows even
        // while the character is blinked off.
        if (cursorHere && y >= 14) bits = 0xFF;
        uint32_t* line = &out.Pixels[static_cast<size_t>(row * 16 + y) * out.Width + column * 8];
        for (int x = 0; x < 8; ++x) line[x] = (bits & (0x80 >> x)) ? ink : paper;
      }
    }
}

void RenderGraphics(RenderedScreen& out) {
  const auto& g = Pc.Graphics;
  out.Width = g.Width;
  out.Height = g.Height;
  // Old pixels need no clearing, since the loop below writes each one.
  out.Pixels.resize(static_cast<size_t>(g.Width) * g.Height);
  uint32_t colours[16];
  GraphicsColours(colours);
  for (int y = 0; y < g.Height; ++y)
    for (int x = 0; x < g.Width; ++x) out.Pixels[static_cast<size_t>(y) * g.Width + x] = colours[g.Pixels[y][x] & 15];
}

}  // namespace

void GraphicsColours(uint32_t (&colours)[16]) {
  const auto& g = Pc.Graphics;
  // The two-colour mode shows as the CGA did: black behind, and its one
  // colour, the one SetBkColor names (white for black), for colour 1.
  // The sixteen-colour modes show colour 0 in the SetBkColor colour.
  const bool twoColour = g.ColourMask == 1;
  const int chosen = g.BackgroundColour & 15;
  const uint32_t paper = twoColour ? kPcPalette[0] : kPcPalette[chosen];
  const uint32_t twoColourInk = kPcPalette[chosen == 0 ? 15 : chosen];
  colours[0] = paper;
  for (int c = 1; c < 16; ++c) colours[c] = twoColour ? twoColourInk : kPcPalette[c];
}

void RenderScreen(RenderedScreen& out, bool blinkVisible, bool showCursor) {
  if (Pc.Graphics.Open) RenderGraphics(out);
  else RenderText(out, blinkVisible, showCursor);
}
