#include "palloke/geodesy/locator.h"

#include <cmath>
#include <string>

#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

bool LocatorKeyFits(int position, int key) {
  if (position == 3 || position == 4) return key >= '0' && key <= '9';
  return key >= 'A' && key <= 'Z';
}

bool LocatorIsValid(const char* text) {
  for (int i = 0; i < 6; ++i)
    if (!LocatorKeyFits(i + 1, static_cast<unsigned char>(text[i]))) return false;
  return true;
}

void ReadLocator() {
  char typed[6];
  for (;;) {
    bool valid = true;
    State.LocatorText.Clear();
    ClearPromptRow1();
    WritePromptBuffered(Tr("locator  ? "));
    // Every key counts, each half of a function key too; a wrong one is
    // told only when all six are in.
    for (int i = 0; i < 6; ++i) {
      int key = ReadKey();
      if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
      typed[i] = static_cast<char>(key);
      WritePrompt(std::string(1, typed[i]));
      if (!LocatorKeyFits(i + 1, key)) valid = false;
    }
    if (!valid) ConWrite("\x07");
    State.LocatorText.Assign(typed, 6);
    ConWriteLn();
    if (valid) break;
  }
  LocatorToPosition(State.LocatorText.c_str());
  ClearPromptRow1();
}

void LocatorToPosition(const char* locator) {
  const auto code = [&](int i) { return static_cast<double>(static_cast<unsigned char>(locator[i])); };
  State.LocatorLon = (code(0) - 65) * 20 - 180 + (code(2) - 48) * 2 + (code(4) - 64.5) / 12;
  State.LocatorLat = (code(1) - 65) * 10 - 90 + (code(3) - 48) + (code(5) - 64.5) / 24;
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
