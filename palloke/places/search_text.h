// The typed search key of the place and country searches.
#pragma once

// Reads keys until Enter into State.SearchText, echoing each with
// WritePrompt: every key upper-cased when `allUpper`, else only the first.
// Keys beyond 13 are dropped; function and cursor keys are ignored. Then
// every blank and the Enter are removed.
void ReadSearchText(bool allUpper);
// Whether `name` begins with State.SearchText (case-sensitive; an empty
// key matches every name).
bool NameStartsWithSearchText(const char* name, int length);
// After a search that found nothing: clears rows 1 to 3 and asks on row 3
// whether to search again ("KEY"<gap>"ei loytynyt. Uusi haku  k/e ? ").
// True for K; the row is cleared after the answer.
bool AskNewSearchAfterMiss(const char* gap);
