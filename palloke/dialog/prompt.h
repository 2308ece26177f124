// The prompt services that every dialog of PALLOKE uses: prompt text over
// the text or graphics screen, the three prompt rows and the k/e questions.
#pragma once
#include <functional>
#include <string>

// Writes each character with the operating system's one-character output
// (no colour set, drawn on the graphics screen too). Up to 255 characters.
void WritePrompt(const std::string& text);
// Assigns the text to the prompt buffer (cut to 79 characters) and writes it.
void WritePromptBuffered(const std::string& text);
// Cursor to (column, row), then WritePromptBuffered.
void WritePromptAt(int column, int row, const std::string& text);

// Cursor to column 1 of the row, 79 blanks, cursor back to column 1.
void ClearPromptRow1();
void ClearPromptRow2();
void ClearPromptRow3();
// Clears rows 2, 3, 1 in that order (the cursor ends at column 1 of row 1).
void ClearPromptRows231();

// Reads keys until one of the question's letters comes, calling `ask`
// before every read to write the question again, and gives the program's
// own letter for it. `letters` are the letters the program tests, `typed`
// the keys of the question in the user's language, in the same order:
// TrContext(the question, letters). A function or cursor key is not a
// letter: its scan code is dropped with it.
char ReadLetter(const char* letters, const char* typed, const std::function<void()>& ask);
// A letter question written as prompt text at (column, row); the key is
// read with the cursor at `keyColumn` of that row.
char AskLetterAt(const char* letters, const char* typed, int column, int row, const std::string& text,
                 int keyColumn);
// The k/e question at a fixed place: `ask` rewrites it; true for K (yes).
// `typed` is TrContext(the question, "KE").
bool AskYesNo(const char* typed, const std::function<void()>& ask);
// Waits for any key; a function or cursor key counts as one key.
void WaitForAnyKey();
// One key, upper-cased; a function or cursor key gives 0 (its scan code read).
int ReadUpperKey();
