#include "platform/backends/terminal_glyphs.h"

namespace {

using G = LineGlyph;

// Codes 0xB0 to 0xDF: the shades, the single and double box lines, the blocks.
// clang-format off
constexpr G kBoxGlyphs[48] = {
    G::Shade,      G::Shade,      G::Shade,      G::Vertical,   G::TeeLeft,    G::TeeLeft,    G::TeeLeft,    G::UpperRight,  // 0xB0
    G::UpperRight, G::TeeLeft,    G::Vertical,   G::UpperRight, G::LowerRight, G::LowerRight, G::LowerRight, G::UpperRight,  // 0xB8
    G::LowerLeft,  G::TeeUp,      G::TeeDown,    G::TeeRight,   G::Horizontal, G::Cross,      G::TeeRight,   G::TeeRight,    // 0xC0
    G::LowerLeft,  G::UpperLeft,  G::TeeUp,      G::TeeDown,    G::TeeRight,   G::Horizontal, G::Cross,      G::TeeUp,       // 0xC8
    G::TeeUp,      G::TeeDown,    G::TeeDown,    G::LowerLeft,  G::LowerLeft,  G::UpperLeft,  G::UpperLeft,  G::Cross,       // 0xD0
    G::Cross,      G::LowerRight, G::UpperLeft,  G::Block,      G::Block,      G::Block,      G::Block,      G::Block,       // 0xD8
};
// clang-format on

// Codes 0x80 to 0xFF as ASCII: letters without their marks, lines as - | +.
constexpr char kHighAscii[129] =
    "CueaaaaceeeiiiAA"   // 0x80
    "EaAooouuyOUcLYPf"   // 0x90
    "aiounNao?--?\?!<>"  // 0xA0
    "###|++++++|+++++"   // 0xB0
    "++++-++++++++-++"   // 0xC0
    "+++++++++++#####"   // 0xD0
    "asGpSsutFOOd8fen"   // 0xE0
    "=+><||/~o..vn2# ";  // 0xF0

// Codes 0x00 to 0x1F show as the PC's small pictures.
constexpr char kLowAscii[33] =
    " oo******oo????*"   // 0x00
    "><|!PS-|^v><L-^v";  // 0x10

}  // namespace

LineGlyph Cp437LineGlyph(uint8_t code) {
  if (code >= 0xB0 && code <= 0xDF) return kBoxGlyphs[code - 0xB0];
  switch (code) {
    case 0xF8: return G::Degree;
    case 0xF1: return G::PlusMinus;
    case 0xF3: return G::LessEqual;
    case 0xF2: return G::GreaterEqual;
    case 0xE3: return G::Pi;
    case 0x9C: return G::Pound;
    case 0xF9:
    case 0xFA: return G::Bullet;
    case 0x04: return G::Diamond;
    default: return G::None;
  }
}

char Cp437NearestAscii(uint8_t code) {
  if (code < 0x20) return kLowAscii[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return '^';  // the PC's little house
  return kHighAscii[code - 0x80];
}
