/*
 * Turns raw keys and typed lines into checked answers for the dialog. Letter questions repeat here
 * until a valid key comes, while a bad number is only reported, leaving the caller to ask again.
 * TypedRest carries unread text between number reads, so callers must discard it when a question
 * ends.
 */
#include "linkaari/calculator_entries.h"

#include <cmath>
#include <cstring>

#include "linkaari/calculator_state.h"
#include "platform/pc.h"

namespace {
constexpr double kRealMax = 1.7e38;  // largest magnitude of the data files' real
std::string TypedRest;  // what is left of the station's typed line
}  // namespace

void WaitForAnyKey() {
  if (ReadKey() == kKeyExtended) ReadKey();
}

char ReadLetterKey(const char* letters, const char* typed, const std::function<void()>& ask) {
  // A translation with another number of letters would mix up the answers.
  if (std::strlen(typed) != std::strlen(letters)) typed = letters;
  for (;;) {
    ask();
    int key = ReadKey();
    if (key == kKeyExtended) {  // a function or cursor key is not a letter
      ReadKey();
      continue;
    }
    key &= 0xFF;
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    // Key 0 is kept out because strchr would match it with the string's terminator and so accept
    // it as an answer.
    const char* found = key != 0 ? std::strchr(typed, key) : nullptr;
    if (found) {
      Calculator.LastKey = letters[found - typed];
      return Calculator.LastKey;
    }
  }
}

bool ReadNumberKeepingRest(double& value) {
  size_t start = TypedRest.find_first_not_of(" \t");
  if (start == std::string::npos) {
    TypedRest = ReadLine();
    start = TypedRest.find_first_not_of(" \t");
    if (start == std::string::npos) start = TypedRest.size();
  }
  size_t end = TypedRest.find_first_of(" \t", start);
  if (end == std::string::npos) end = TypedRest.size();
  const std::string word = TypedRest.substr(start, end - start);
  TypedRest.erase(0, end);
  if (ParseNumberLine(word, -kRealMax, kRealMax, value)) return true;
  // The rest of a refused line goes too, or the next call would take it as a fresh answer.
  TypedRest.clear();
  Bell();
  return false;
}

void DiscardTypedRest() { TypedRest.clear(); }

double BringLongitudeIntoRange(double degrees) {
  if (degrees > 180) {
    // Shifting by 180 makes the remainder count from the range's edge: 190 gives 10 and so -170,
    // while 540 gives 0 and stays at 180.
    const double r = std::fmod(degrees + 180, 360);
    return r == 0 ? 180 : r - 180;
  }
  if (degrees < -180) {
    const double r = std::fmod(degrees - 180, 360);
    return r == 0 ? -180 : r + 180;
  }
  return degrees;
}

double BringBearingIntoRange(double degrees) {
  if (degrees > 360) {
    const double r = std::fmod(degrees, 360);
    // A whole number of turns ends at 360 from above, so 720 gives 360, but at 0 from below, so
    // -360 gives 0.
    return r == 0 ? 360 : r;
  }
  if (degrees < 0) {
    const double r = std::fmod(degrees, 360);
    return r == 0 ? 0 : r + 360;
  }
  return degrees;
}

void RefuseEntry(const std::string& message, int row) {
  Bell();
  GotoXY(1, row);
  ClrEol();
  ConWrite(message);
}

void ClearRefusal(int row) {
  const int column = WhereX(), cursorRow = WhereY();
  GotoXY(1, row);
  ClrEol();
  GotoXY(column, cursorRow);
}
