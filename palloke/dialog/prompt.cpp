/*
 * Prompt text goes out through DosWriteChar one character at a time, cut at 255 characters, or at
 * 79 on the buffered path. Letter questions loop over ReadUpperKey until a listed key comes and
 * hand back the program's own letter, so callers test the same letters in every language. The row
 * numbers are read from State at each call and must be set before a row is cleared.
 */
#include "palloke/dialog/prompt.h"

#include <cstring>

#include "common/short_string.h"
#include "palloke/program_state.h"
#include "platform/pc.h"


void WritePrompt(const std::string& text) {
  const size_t length = text.size() > 255 ? 255 : text.size();
  for (size_t i = 0; i < length; ++i) DosWriteChar(text[i]);
}

void WritePromptBuffered(const std::string& text) {
  ShortString<79> line;  // fixed and composed prompt lines are cut to 79
  line.Assign(text.c_str(), text.size());
  WritePrompt(std::string(line.c_str(), line.Length));
}

void WritePromptAt(int column, int row, const std::string& text) {
  GotoXY(column, row);
  WritePromptBuffered(text);
}

namespace {
void ClearPromptRow(int row) {
  GotoXY(1, row);
  WritePrompt(std::string(79, ' '));
  GotoXY(1, row);
}
}  // namespace

void ClearPromptRow1() { ClearPromptRow(State.PromptRow1); }
void ClearPromptRow2() { ClearPromptRow(State.PromptRow2); }
void ClearPromptRow3() { ClearPromptRow(State.PromptRow3); }
void ClearPromptRows231() {
  ClearPromptRow2();
  ClearPromptRow3();
  ClearPromptRow1();
}

void WaitForAnyKey() {
  if (ReadKey() == kKeyExtended) ReadKey();
}

int ReadUpperKey() {
  const int key = ReadKey();
  if (key == kKeyExtended) {
    ReadKey();
    return 0;
  }
  // Only a to z are raised, so a small letter in `typed` could never match.
  return (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
}

char ReadLetter(const char* letters, const char* typed, const std::function<void()>& ask) {
  // A translation with another number of letters would mix up the answers.
  if (std::strlen(typed) != std::strlen(letters)) typed = letters;
  for (;;) {
    if (ask) ask();
    const int key = ReadUpperKey();
    // Key 0 has to stay out of strchr, which would find the terminating zero and give an index
    // past the last letter. With `typed` "YN" and `letters` "KE", N is found at index 1 and E is
    // returned.
    const char* found = key != 0 ? std::strchr(typed, key) : nullptr;
    if (found) return letters[found - typed];
  }
}

char AskLetterAt(const char* letters, const char* typed, int column, int row, const std::string& text,
                 int keyColumn) {
  return ReadLetter(letters, typed, [&] {
    GotoXY(column, row);
    WritePromptBuffered(text);
    GotoXY(keyColumn, row);
  });
}

bool AskYesNo(const char* typed, const std::function<void()>& ask) { return ReadLetter("KE", typed, ask) == 'K'; }
