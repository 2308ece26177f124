// What the place and country searches share: the typed search key, the
// question after a miss, and the taking of the chosen record.
#pragma once
#include "common/short_string.h"

// Reads keys until Enter into State.SearchText, echoing each with
// WritePrompt: every key upper-cased when `allUpper`, else only the first.
// Backspace takes back the last key and its echo; keys beyond 13 are not
// taken; function and cursor keys are ignored. Then every blank is removed.
void ReadSearchText(bool allUpper);
// How far into a name a search looks: from its start (the first try), or
// from the start of any of its words (when the first try found nothing).
enum class SearchReach { kFromStart, kFromAnyWord };
// Whether a stored name is a hit for State.SearchText: one begins with the
// other, blanks and case aside (an empty key finds every name); from any
// word, one of its later words begins with the key, or the key its
// initials. With `callGroups` the name is read in the call-group notation
// (calls have no words).
bool SearchTextFinds(const char* name, int length, bool callGroups, SearchReach reach);
// What a pass over the names ended with.
enum class ScanOutcome { kChosen, kNoneChosen, kNoHits };
// After a search that found nothing: clears rows 1 to 3 and asks on row 3
// whether to search again ("KEY"<gap>"ei loytynyt. Uusi haku  k/e ? ").
// True for K; the row is cleared after the answer.
bool AskNewSearchAfterMiss(const char* gap);

// After the user has chosen record `index` (0-based): the prompt rows
// cleared, the index kept as ChosenRecordIndex and TargetRecordIndex, and
// the name (cut to 13) as TargetName.
void TakeChosenRecord(int index, const char* name, int length);
template <int N>
void TakeChosenRecord(int index, const ShortString<N>& name) {
  TakeChosenRecord(index, name.Chars, name.Length);
}
// The target at a place found by a search: the text screen is cleared
// while no map is shown, then the position is stored with its longitude
// wrapped.
void TakeFoundPlaceAsTarget(double latDeg, double lonDeg);
