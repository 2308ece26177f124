// Console read: a typed line with echo and Backspace, read as a number.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/pc.h"

namespace {

// Largest magnitude of the data files' 6-byte real.
constexpr double kRealFieldMax = 1.7e38;

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// What Enter does with a typed line.
enum class LineVerdict { Taken, KeptForEditing, Wiped };

// Edits one line at the cursor until Enter gives a line that `judge`
// takes; a refused line rings the bell and either stays for editing or is
// wiped so the answer is typed again. Enter on a blank line takes
// `emptyLineText` (when given), written as if typed.
std::string EditLine(int maxLength, const std::function<LineVerdict(const std::string&)>& judge,
                     const std::string& emptyLineText = "") {
  std::string line;
  for (;;) {
    const int key = ReadKey();
    if (key == kKeyExtended) {  // function and cursor keys have no place in a typed line
      ReadKey();
      continue;
    }
    if (key == kKeyEnter) {
      if (!emptyLineText.empty() && Blank(line)) {
        line += emptyLineText;
        ConWrite(emptyLineText);
      }
      const LineVerdict verdict = judge(line);
      if (verdict == LineVerdict::Taken) break;
      Bell();
      if (verdict == LineVerdict::Wiped) {
        for (size_t i = 0; i < line.size(); ++i) ConWrite("\b \b");
        line.clear();
      }
      continue;
    }
    if (key == kKeyBackspace) {
      if (!line.empty()) {
        line.pop_back();
        ConWrite("\b \b");
      }
      continue;
    }
    if (key < 32 || static_cast<int>(line.size()) >= maxLength) continue;
    line += static_cast<char>(key);
    ConWriteChar(static_cast<char>(key));
  }
  ConWriteLn();
  return line;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of the line (after blanks), possibly not finite.
// False when the line holds no number there; `blank` tells a line of
// nothing but blanks.
bool ScanNumber(const std::string& line, double& parsed, bool& blank) {
  blank = Blank(line);
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string number;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) number += line[i++];
  bool anyDigit = false;
  while (i < line.size() && IsDigit(line[i])) { number += line[i++]; anyDigit = true; }
  if (i < line.size() && (line[i] == '.' || line[i] == ',')) {
    number += '.';
    ++i;
    while (i < line.size() && IsDigit(line[i])) { number += line[i++]; anyDigit = true; }
  }
  if (!anyDigit) return false;
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) exponent += line[j++];
    if (j < line.size() && IsDigit(line[j])) {
      while (j < line.size() && IsDigit(line[j]) && exponent.size() < 8) exponent += line[j++];
      number += exponent;
    }
  }
  parsed = std::strtod(number.c_str(), nullptr);
  return true;
}

}  // namespace

bool ParseNumberLine(const std::string& line, double minValue, double maxValue, double& value) {
  double parsed = 0;
  bool blank = false;
  if (!ScanNumber(line, parsed, blank)) {
    // An empty line reads as 0; text that holds no number is refused, so a
    // slip of the finger never passes for a value.
    if (!blank) return false;
    parsed = 0;
  }
  if (!std::isfinite(parsed) || parsed < minValue || parsed > maxValue) return false;
  value = parsed;
  return true;
}

std::string ReadLine(int maxLength) {
  return EditLine(maxLength, [](const std::string&) { return LineVerdict::Taken; });
}

std::string ReadLineAccepted(const std::string& emptyLineText, const std::function<bool(const std::string&)>& accepts,
                             int maxLength) {
  return EditLine(
      maxLength, [&](const std::string& line) { return accepts(line) ? LineVerdict::Taken : LineVerdict::Wiped; },
      emptyLineText);
}

namespace {
// A number too large stays for editing; text without a number is wiped.
double ReadNumber(double minValue, double maxValue, const std::string& emptyLineText = "") {
  double value = 0;
  const auto judge = [&](const std::string& line) {
    if (ParseNumberLine(line, minValue, maxValue, value)) return LineVerdict::Taken;
    double parsed = 0;
    bool blank = false;
    return ScanNumber(line, parsed, blank) || blank ? LineVerdict::KeptForEditing : LineVerdict::Wiped;
  };
  EditLine(127, judge, emptyLineText);
  return value;
}
// Bounds a little beyond the last whole number: the whole part is taken.
constexpr double kIntegerLow = -32768.999999, kIntegerHigh = 32767.999999;
}  // namespace

int ReadInteger() { return static_cast<int>(std::trunc(ReadNumber(kIntegerLow, kIntegerHigh))); }
int ReadIntegerOr(int emptyLineValue) {
  return static_cast<int>(
      std::trunc(ReadNumber(kIntegerLow, kIntegerHigh, std::to_string(emptyLineValue))));
}
double ReadReal() { return ReadNumber(-kRealFieldMax, kRealFieldMax); }
