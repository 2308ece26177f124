// Which picture the terminal gets for the graphics screen: pixels in one of
// three image protocols, or character art (block and sextant symbols).
#pragma once
#include <string>

enum class TermGraphics { Symbols, Sixel, Kitty, Iterm2 };

struct TermGraphicsChoice {
  TermGraphics Mode = TermGraphics::Symbols;
  // Only the terminal's own answer can tell (its device attributes).
  bool AskTerminal = false;
};

// The choice from the term-graphics setting ("auto" or empty: from the
// environment). `envp` is a null-ended list of NAME=VALUE. False when the
// setting names no mode; `choice` is then untouched.
bool ChooseTermGraphics(const std::string& setting, const char* const* envp, TermGraphicsChoice& choice);

// Whether an answer to the primary device attributes request (CSI c),
// "ESC [ ? 62 ; 4 ; 22 c", lists 4: the terminal draws sixels.
bool DeviceAttributesListSixel(const std::string& reply);

// Asks the terminal on `fd` (already in raw mode) for its primary device
// attributes and waits up to `timeoutMs` for the answer. True when it came
// and lists sixel; `answered` tells whether any answer came.
bool AskTerminalForSixel(int fd, int timeoutMs, bool& answered);

// The largest sixel image in an answer to XTSMGRAPHICS's "read the largest
// size" (CSI ? 2 ; 4 ; 0 S; "read", 1, gives only the window's present
// size): "ESC [ ? 2 ; 0 ; WIDTH ; HEIGHT S". False when `reply` holds no
// such answer (or one that says the request failed).
bool SixelSizeFromReply(const std::string& reply, int& width, int& height);

// Asks the sixel terminal on `fd` (already in raw mode) for the largest
// image it takes, then for its device attributes, which every terminal
// answers: their answer ends the wait for one that cannot tell, and the
// wait is at most `timeoutMs`. True when the size came; `answered` tells
// whether the device attributes came (else they may still come, late).
bool AskTerminalForSixelSize(int fd, int timeoutMs, int& width, int& height, bool& answered);

// Accepted values of the term-graphics setting, for messages.
extern const char* const kTermGraphicsValues;
