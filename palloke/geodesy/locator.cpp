#include "palloke/geodesy/locator.h"

#include <cmath>
#include <string>

#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/locator_text.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

bool LocatorIsValid(const char* text) {
  for (int i = 0; i < 6; ++i)
    if (!LocatorKeyFits(i + 1, static_cast<unsigned char>(text[i]))) return false;
  return true;
}

namespace {
char UpperCase(int key) { return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key); }

void AskForLocator() {
  ClearPromptRow1();
  WritePromptBuffered(Tr("locator  ? "));
}
}  // namespace

// Six characters are taken at the sixth, as they always were; a square
// (four characters) with Enter. Backspace takes back a key and its echo;
// keys that are no characters (function keys, Esc, Tab) are not echoed.
void ReadLocator() {
  std::string typed;
  LocatorReading reading;
  State.LocatorText.Clear();
  AskForLocator();
  for (;;) {
    const int key = ReadKey();
    if (key == kKeyExtended) {  // a function or cursor key: its scan code is no character
      ReadKey();
      continue;
    }
    if (key == kKeyBackspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      WritePrompt("\b \b");
      continue;
    }
    if (key == kKeyEnter) {
      if (typed.size() == 4) reading = ReadLocatorText(typed, LocatorLetters::kAnyLetter);
      if (reading.Valid) break;
      ConWrite("\x07");  // a square is four characters, a subsquare six
      continue;
    }
    if (key < ' ') continue;
    typed.push_back(UpperCase(key));
    WritePrompt(typed.substr(typed.size() - 1));
    if (typed.size() < 6) continue;
    // A wrong key is told when all six are in, and the entry starts again.
    reading = ReadLocatorText(typed, LocatorLetters::kAnyLetter);
    if (reading.Valid) break;
    ConWrite("\x07");
    ConWriteLn();
    typed.clear();
    AskForLocator();
  }
  // A square is given as its middle subsquare, the one it stands for.
  if (typed.size() == 4) typed += "MM";
  State.LocatorText.Assign(typed.c_str(), typed.size());
  ConWriteLn();
  State.LocatorLat = reading.LatDeg;
  State.LocatorLon = reading.LonDeg;
  ClearPromptRow1();
}

void LocatorToPosition(const char* locator) {
  const LocatorReading reading = ReadLocatorText(std::string(locator, 6), LocatorLetters::kAnyLetter);
  State.LocatorLat = reading.LatDeg;
  State.LocatorLon = reading.LonDeg;
}

namespace {
// A character code from a computed value; values beyond one byte (a
// position far outside the earth) show as '?'.
char LocatorChar(double code) {
  if (!(code >= 0 && code <= 255)) return '?';
  return static_cast<char>(static_cast<unsigned char>(code));
}
}  // namespace

void PositionToLocator() {
  double lon = State.LocatorLon;
  if (lon > 180) lon -= 360;
  if (lon < -180) lon += 360;
  State.LocatorLon = lon;
  double x = (State.LocatorLon + 180) / 20;
  double y = (State.LocatorLat + 90) / 10;
  const double f1 = IntPart(x), f2 = IntPart(y);
  x = (x - f1) * 10;
  y = (y - f2) * 10;
  const double s1 = IntPart(x), s2 = IntPart(y);
  const char text[6] = {LocatorChar(65 + f1), LocatorChar(65 + f2), LocatorChar(48 + s1), LocatorChar(48 + s2),
                        LocatorChar(IntPart((x - s1) * 24 + 65)), LocatorChar(IntPart((y - s2) * 24 + 65))};
  State.LocatorText.Assign(text, 6);
}
