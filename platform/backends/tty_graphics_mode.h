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

// Accepted values of the term-graphics setting, for messages.
extern const char* const kTermGraphicsValues;
