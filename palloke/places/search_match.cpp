/*
 * Matches a typed key against names and call groups, ignoring blanks and letter case. Both sides
 * are folded to the same form first. Whole names and groups match when either text begins the
 * other, while a word inside a name must begin with the whole key.
 */
#include "palloke/places/search_match.h"

#include <cstdint>

namespace {

// The CP437 small letters that have a capital in the code page.
constexpr struct {
  uint8_t Small, Capital;
} kAccentedPairs[] = {{0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
                      {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};

char Capital(char c) {
  // char may be signed; without the cast a code such as 0x84 could be negative and match no table
  // entry.
  const auto code = static_cast<uint8_t>(c);
  if (code >= 'a' && code <= 'z') return static_cast<char>(code - 'a' + 'A');
  for (const auto& pair : kAccentedPairs)
    if (code == pair.Small) return static_cast<char>(pair.Capital);
  return c;
}

bool IsCapitalLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the two agree over the shorter of them (with `digitWildcard`,
// '#' in `group` stands for any digit of `key`). A name of nothing but
// blanks begins no key but the empty one.
bool OneBeginsTheOther(std::string_view group, std::string_view key, bool digitWildcard) {
  if (group.empty()) return key.empty();
  // Only the common length counts, so the keys FIN and FINLANDIA both fit the name FINLAND, and an
  // empty key fits every name.
  const size_t n = group.size() < key.size() ? group.size() : key.size();
  for (size_t i = 0; i < n; ++i) {
    if (group[i] == key[i]) continue;
    if (digitWildcard && group[i] == '#' && IsDigit(key[i])) continue;
    return false;
  }
  return true;
}

// The letters after a call-group prefix: single letters and ranges such as
// "ABDF-JLM". False when the text is not of that form.
bool ExpandLetters(std::string_view letters, std::string& out) {
  // ABDF-JLM gives A, B, D, then F to J, then L and M. On false, out may be partly filled.
  out.clear();
  for (size_t i = 0; i < letters.size();) {
    const char first = letters[i];
    if (!IsCapitalLetter(first)) return false;
    if (i + 1 < letters.size() && letters[i + 1] == '-') {
      if (i + 2 >= letters.size()) return false;
      const char last = letters[i + 2];
      if (!IsCapitalLetter(last) || last < first) return false;
      for (char c = first; c <= last; ++c) out += c;
      i += 3;
    } else {
      out += first;
      ++i;
    }
  }
  return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  std::string folded;
  for (char c : text)
    if (c != ' ') folded += Capital(c);
  return folded;
}

bool NameMatchesKey(std::string_view name, std::string_view key) {
  return OneBeginsTheOther(FoldForSearch(name), FoldForSearch(key), false);
}

namespace {
bool IsWordCharacter(char c) {
  const auto code = static_cast<uint8_t>(c);
  return (code >= 'a' && code <= 'z') || IsCapitalLetter(c) || IsDigit(c) || code >= 0x80;
}
bool StartsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && text.substr(0, start.size()) == start;
}
}  // namespace

bool NameWordMatchesKey(std::string_view name, std::string_view key) {
  const std::string foldedKey = FoldForSearch(key);
  if (foldedKey.empty()) return false;
  std::string initials;
  for (size_t i = 0; i < name.size(); ++i) {
    if (!IsWordCharacter(name[i]) || (i > 0 && IsWordCharacter(name[i - 1]))) continue;
    // The first word is left to NameMatchesKey. Folding the rest of the name lets a key run over
    // blanks: NEWG finds Papua New Guinea.
    if (i > 0 && StartsWith(FoldForSearch(name.substr(i)), foldedKey)) return true;
    if (IsCapitalLetter(name[i])) initials += name[i];
  }
  // Isle of Man has the initials IM, as small-letter words add none. Two are needed, so a one-word
  // name is not found by its first letter here.
  return initials.size() >= 2 && StartsWith(initials, foldedKey);
}

std::vector<std::string> CallGroupMembers(std::string_view name) {
  const std::string folded = FoldForSearch(name);
  // The prefix ends at the last digit or #: UB#A-C splits into UB# and A-C and gives UB#A, UB#B
  // and UB#C. A name that does not split this way comes back whole.
  const size_t prefixEnd = folded.find_last_of("0123456789#");
  if (prefixEnd == std::string::npos || prefixEnd + 1 == folded.size()) return {folded};
  const std::string prefix = folded.substr(0, prefixEnd + 1);
  std::string letters;
  if (!ExpandLetters(std::string_view(folded).substr(prefixEnd + 1), letters)) return {folded};
  std::vector<std::string> members;
  for (char letter : letters) members.push_back(prefix + letter);
  return members;
}

bool CallGroupMatchesKey(std::string_view name, std::string_view key) {
  if (NameMatchesKey(name, key)) return true;
  const std::string foldedKey = FoldForSearch(key);
  // The call UB5BXY fits the group UB#A-C through its member UB#B, where # takes the 5 and only
  // four characters are compared.
  for (const std::string& member : CallGroupMembers(name))
    if (OneBeginsTheOther(member, foldedKey, true)) return true;
  return false;
}
