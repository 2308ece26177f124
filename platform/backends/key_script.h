// Key scripts of the headless backend: each character is one key; {Enter}
// {Esc} {Bs} {F1}..{F10} {Up} {Down} {Left} {Right} name keys; {wait MS}
// lets MS milliseconds of virtual time pass without a key; {dump NAME}
// writes the screen to NAME.txt (and NAME.png while graphics is open);
// {click X Y} and {doubleclick X Y} click the graphics screen's pixel
// (dropped when the program asks for no clicks).
// Newlines are ignored; UTF-8 letters become their CP437 codes. Braces
// that hold no token (up to 80 characters apart) are an error; a '{'
// without its '}' stands for itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ScriptToken {
  enum Kind { Key, Wait, Dump, Click } TokenKind = Key;
  uint8_t Codes[2] = {0, 0};  // the key's codes: one, or 0 and a scan code
  int CodeCount = 0;
  int64_t WaitMs = 0;
  std::string DumpName;
  int ClickX = 0, ClickY = 0;  // the pixel of a click
  bool DoubleClick = false;
};

// The tokens of the script. At braces that hold no token the parse stops:
// the tokens before them are returned and `unknownToken` (when given) is
// set to the braced text.
std::vector<ScriptToken> ParseKeyScript(const std::string& script, std::string* unknownToken = nullptr);

// Whether a dump name is safe to use as a file name in the dump folder.
bool ValidDumpName(const std::string& name);
