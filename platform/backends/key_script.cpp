/*
 * Turns a script string into a list of tokens, in script order, for keys, waits, dumps and clicks.
 * ParseKeyScript walks the text once. A braced stretch goes to ParseBraced, which tries key names
 * first, then waits, clicks and dumps, while other text goes through AddCharacter one character at
 * a time. Nothing is executed here, and the functions share no state beyond the constant name
 * table.
 */
#include "platform/backends/key_script.h"

#include <cstdio>

#include <cstdlib>

#include "common/cp437.h"
#include "platform/pc.h"

namespace {

struct NamedKey {
  const char* Name;
  uint8_t First, Second;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", kKeyEnter, 0},         {"Esc", kKeyEsc, 0},           {"Bs", kKeyBackspace, 0},
    {"F1", kKeyExtended, kScanF1},   {"F2", kKeyExtended, kScanF2}, {"F3", kKeyExtended, kScanF3},
    {"F4", kKeyExtended, kScanF4},   {"F5", kKeyExtended, kScanF5}, {"F6", kKeyExtended, kScanF6},
    {"F7", kKeyExtended, kScanF7},   {"F8", kKeyExtended, kScanF8}, {"F9", kKeyExtended, kScanF9},
    {"F10", kKeyExtended, kScanF10}, {"Up", kKeyExtended, kScanUp}, {"Down", kKeyExtended, kScanDown},
    {"Left", kKeyExtended, kScanLeft}, {"Right", kKeyExtended, kScanRight},
};

// The first code alone decides the length: 0 announces a second code, and after anything else
// `second` is stored but not counted.
ScriptToken KeyToken(uint8_t first, uint8_t second) {
  ScriptToken token;
  token.Codes[0] = first;
  token.Codes[1] = second;
  token.CodeCount = first == 0 ? 2 : 1;
  return token;
}

// Recognises the text between braces; false when it is no token.
bool ParseBraced(const std::string& inner, ScriptToken& token) {
  // The match is exact and case-sensitive, so {enter} is not a key.
  for (const auto& key : kNamedKeys)
    if (inner == key.Name) {
      token = KeyToken(key.First, key.Second);
      return true;
    }
  if (inner.rfind("wait ", 0) == 0) {
    const std::string digits = inner.substr(5);
    // Nine digits cap the wait at 999999999, so atoll cannot overflow; signs and extra spaces are
    // refused too.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    token = ScriptToken{};
    token.TokenKind = ScriptToken::Wait;
    token.WaitMs = std::atoll(digits.c_str());
    return true;
  }
  for (const char* name : {"click ", "doubleclick "}) {
    const std::string prefix(name);
    if (inner.rfind(prefix, 0) != 0) continue;
    int x = -1, y = -1, used = 0;
    const std::string rest = inner.substr(prefix.size());
    // %n stores how much was read and is not counted in the result, hence 2. For "12345 6", %4d
    // takes 1234 and then 5, so `used` is 5 of 7 characters and the click is refused.
    if (std::sscanf(rest.c_str(), "%4d %4d%n", &x, &y, &used) != 2 || used != static_cast<int>(rest.size()) || x < 0 ||
        y < 0)
      return false;
    token = ScriptToken{};
    token.TokenKind = ScriptToken::Click;
    token.ClickX = x;
    token.ClickY = y;
    token.DoubleClick = prefix == "doubleclick ";
    return true;
  }
  if (inner.rfind("dump ", 0) == 0 && ValidDumpName(inner.substr(5))) {
    token = ScriptToken{};
    token.TokenKind = ScriptToken::Dump;
    token.DumpName = inner.substr(5);
    return true;
  }
  return false;
}

void AddCharacter(std::vector<ScriptToken>& tokens, char32_t character) {
  if (character == '\n' || character == '\r') return;
  const int code = UnicodeToCp437(character);
  if (code <= 0) return;  // no such key on a PC keyboard
  tokens.push_back(KeyToken(static_cast<uint8_t>(code), 0));
}

}  // namespace

bool ValidDumpName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-' || c == '.'))
      return false;
  return true;
}

// `unknownToken` is written only on failure, so a caller should pass it in empty to tell the
// outcomes apart.
std::vector<ScriptToken> ParseKeyScript(const std::string& script, std::string* unknownToken) {
  std::vector<ScriptToken> tokens;
  size_t pos = 0;
  while (pos < script.size()) {
    if (script[pos] == '{') {
      const size_t close = script.find('}', pos + 1);
      // The nearest '}' counts, even past another '{': "{{Enter}" yields the unknown inner text
      // "{Enter" and stops the parse.
      if (close != std::string::npos && close - pos <= 80) {
        ScriptToken token;
        if (!ParseBraced(script.substr(pos + 1, close - pos - 1), token)) {
          // A misspelt name typed as its letters would send the run astray
          // far from the slip; it stops the script here instead.
          if (unknownToken) *unknownToken = script.substr(pos, close - pos + 1);
          return tokens;
        }
        tokens.push_back(token);
        pos = close + 1;
        continue;
      }
    }
    // The loop relies on NextUtf8 to move `pos` forward.
    AddCharacter(tokens, NextUtf8(script, pos));
  }
  return tokens;
}
