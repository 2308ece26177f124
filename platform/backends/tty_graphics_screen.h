// The graphics screen in the curses terminal: character art written into
// the curses screen (curses then sends only the cells that changed), or a
// picture in the terminal's pixels written past curses.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/tty_graphics_mode.h"

class SymbolPicture;
class PixelPicture;

class TerminalGraphicsScreen {
 public:
  // After curses has started. `colourPairs`: the PC colour pairs of the
  // text screen are set up; `brightColours`: with 16 foreground colours;
  // `maxWidth` x `maxHeight`: the largest picture in pixels.
  TerminalGraphicsScreen(TermGraphics mode, bool utf8, bool colourPairs, bool brightColours, int maxWidth,
                         int maxHeight);
  ~TerminalGraphicsScreen();

  TermGraphics Mode() const { return mode_; }
  // The graphics screen has opened: the terminal is cleared for it.
  void Open();
  // Back to text: the pictures are taken off; the caller redraws the text.
  void Close();
  // Shows what changed on the graphics screen; everything when `whole`
  // (after a resize or Ctrl-L), laid out for the terminal's size anew.
  void Present(bool whole);
  // What takes the pictures off the terminal at the end (kitty), written
  // before curses ends; empty when nothing is needed.
  std::string Removal() const;
  // The bell's flash: the picture shown reversed while `on`.
  void Flash(bool on);

 private:
  void Layout();
  void PresentSymbols(bool whole);
  void DrawSymbolRow(int row);

  TermGraphics mode_;
  bool utf8_, colourPairs_, brightColours_;
  bool laidOut_ = false;
  bool reversed_ = false;
  std::unique_ptr<SymbolPicture> symbols_;
  std::vector<int> changedRows_;
  std::unique_ptr<PixelPicture> pixels_;
};

// Writes all of `text` to the terminal, past curses' buffer.
void WriteToTerminal(const std::string& text);
