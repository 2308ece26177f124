/*
 * Reads a typed key into State.SearchText, tests stored names against it, and stores the record
 * the user chose. The key is handed on through State, so ReadSearchText has to run before
 * SearchTextFinds or the question after a miss. A choice is taken in two steps: TakeChosenRecord
 * keeps the index and the name, TakeFoundPlaceAsTarget the position.
 */
#include "palloke/places/search_text.h"

#include <cassert>
#include <string>
#include <string_view>

#include "common/translation.h"
#include "palloke/geodesy/angles.h"
#include "palloke/places/search_match.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {
// Changes a to z only. Accented CP437 letters pass as typed, which the match allows for by folding
// case itself.
char UpperCase(int key) { return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key); }
}  // namespace

void ReadSearchText(bool allUpper) {
  State.SearchText.Clear();
  for (;;) {
    const int key = ReadKey();
    if (key == kKeyExtended) {  // a function or cursor key: its scan code is not text
      // Without this second read the scan code would go in as a character: the 72 of the Up arrow
      // as H.
      ReadKey();
      continue;
    }
    if (key == kKeyEnter) break;
    if (key == kKeyBackspace) {  // takes back the last key, on the screen too
      // On an empty text, Length - 1u below would wrap to a huge unsigned number.
      if (State.SearchText.Empty()) continue;
      State.SearchText.Assign(State.SearchText.Chars, State.SearchText.Length - 1u);
      WritePrompt("\b \b");
      continue;
    }
    // Keys past the text's room are not taken, so the echo always shows
    // the text as it is.
    if (State.SearchText.Length == State.SearchText.Capacity) continue;
    // Tested before the append, and true again once Backspace has emptied the text.
    const bool first = State.SearchText.Empty();
    const char c = (allUpper || first) ? UpperCase(key) : static_cast<char>(key);
    WritePrompt(std::string(1, c));
    State.SearchText.Append(c);
  }
  char kept[decltype(State.SearchText)::Capacity];
  int length = 0;
  // Blanks take up room while typing: of "United States of" the 13 keys "United States" are taken,
  // and 12 characters stay. The result is never longer than the text, so it fits in kept.
  for (int i = 0; i < State.SearchText.Length; ++i) {
    const char c = State.SearchText.Chars[i];
    if (c != ' ') kept[length++] = c;
  }
  State.SearchText.Assign(kept, static_cast<size_t>(length));
}

bool SearchTextFinds(const char* name, int length, bool callGroups, SearchReach reach) {
  const std::string_view stored(name, static_cast<size_t>(length));
  const std::string_view key(State.SearchText.Chars, State.SearchText.Length);
  if (reach == SearchReach::kFromAnyWord) return !callGroups && NameWordMatchesKey(stored, key);
  return callGroups ? CallGroupMatchesKey(stored, key) : NameMatchesKey(stored, key);
}

bool AskNewSearchAfterMiss(const char* gap) {
  ClearPromptRow1();
  ClearPromptRow2();
  ClearPromptRow3();
  const bool again = AskYesNo(TrContext("ei loytynyt. Uusi haku  k/e ? ", "KE"), [gap] {
    ClearPromptRow3();
    WritePromptBuffered("\"" + std::string(State.SearchText.c_str()) + "\"" + gap +
                        Tr("ei loytynyt. Uusi haku  k/e ? "));
  });
  ClearPromptRow3();
  return again;
}

void TakeChosenRecord(int index, const char* name, int length) {
  assert(index >= 0 && index < kPlaceRecordCount);  // the choice is checked against the records scanned
  ClearPromptRow2();
  ClearPromptRow3();
  ClearPromptRow1();
  State.ChosenRecordIndex = static_cast<int16_t>(index);
  State.TargetRecordIndex = static_cast<int16_t>(index);
  State.TargetName.Assign(name, static_cast<size_t>(length));
}

void TakeFoundPlaceAsTarget(double latDeg, double lonDeg) {
  if (State.MapSegmentCount == 0) ClrScr();
  State.Target = PositionAt(latDeg, NormalizeLongitude(lonDeg));
}
