// The typed search key of the place and country searches.
#pragma once

// Reads keys until Enter into State.SearchText, echoing each with
// WritePrompt: every key upper-cased when `allUpper`, else only the first.
// Backspace takes back the last key and its echo; keys beyond 13 are not
// taken; function and cursor keys are ignored. Then every blank is removed.
void ReadSearchText(bool allUpper);
// Whether a stored name is a hit for State.SearchText: one begins with the
// other, blanks and case aside (an empty key finds every name). With
// `callGroups` the name is read in the call-group notation.
bool SearchTextFinds(const char* name, int length, bool callGroups);
// After a search that found nothing: clears rows 1 to 3 and asks on row 3
// whether to search again ("KEY"<gap>"ei loytynyt. Uusi haku  k/e ? ").
// True for K; the row is cleared after the answer.
bool AskNewSearchAfterMiss(const char* gap);
