// The virtual PC as plain data, shared by the services and the backends.
// Program code never includes this; it calls platform/pc.h.
#pragma once
#include <cstdint>
#include <ctime>
#include <deque>
#include <utility>

#include "platform/pc.h"

enum class Adapter { None, Cga, Ega, Vga };

constexpr uint8_t kCellNotInGraphics = 0xFF;

struct TextScreenState {
  uint8_t Chars[kScreenRows][kScreenColumns];
  uint8_t Attributes[kScreenRows][kScreenColumns];
  uint8_t GraphicsInk[kScreenRows][kScreenColumns];  // colour the cell was last drawn into the graphics in,
                                                     //   or kCellNotInGraphics since the graphics opened
  int CursorColumn = 1;  // 1-based
  int CursorRow = 1;
  uint8_t TextAttribute = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
};

constexpr int kMaxGraphWidth = 640;
constexpr int kMaxGraphHeight = 480;

struct GraphicsState {
  bool Open = false;
  int Width = 0;
  int Height = 0;
  int ColourMask = 15;     // 15 on VGA/EGA, 1 on CGA
  int DrawColour = kWhite;
  int BackgroundColour = kBlack;
  int CellRows = 16;       // pixel rows of a character cell
  uint8_t Pixels[kMaxGraphHeight][kMaxGraphWidth];
  // Bit MarkBit(kind) set: the pixel is part of that mark (BeginMark).
  uint8_t Marks[kMaxGraphHeight][kMaxGraphWidth];
  uint8_t MarkSet = 0;     // the bit pixels written now get, 0 outside a mark
  bool MarkDrawn = false;  // ... set (true) or cleared
};

constexpr uint8_t MarkBit(MarkKind kind) { return static_cast<uint8_t>(1u << (static_cast<int>(kind) - 1)); }

struct PcState {
  TextScreenState Text;
  GraphicsState Graphics;
  Adapter DetectedAdapter = Adapter::Vga;
  std::deque<uint8_t> KeyQueue;  // codes not yet read (0 + scan for extended keys)
  bool MouseClicksAccepted = false;                  // the program asks for clicks (AcceptMouseClicks)
  std::deque<std::pair<int, int>> MouseClickPixels;  // graphics pixel of each click queued as a key
  int BellCount = 0;
  bool ScreenChanged = true;     // the backend redraws when set
  int64_t ClockStartEpochSec = 0;  // local wall time at ClockMs() == 0
};

extern PcState Pc;

// A date and time of the PC clock as broken-down time, for timegm (its
// naive seconds) or mktime (with tm_isdst set first).
std::tm ClockParts(int year, int month, int day, int hour, int minute, int second);

// Marks the screen for a redraw.
inline void MarkScreenChanged() { Pc.ScreenChanged = true; }
// Draws the cell (column, row) into the framebuffer (when graphics is open).
void DrawCellIntoGraphics(int column, int row, int foreground);
