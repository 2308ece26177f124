// Console read: a typed line with echo and Backspace, read as a number.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/pc.h"

namespace {

// Largest magnitude of the data files' 6-byte real.
constexpr double kRealFieldMax = 1.7e38;

// Edits one line at the cursor until Enter gives a line that `accept`
// takes; a refused line rings the bell and stays for editing.
std::string EditLine(int maxLength, const std::function<bool(const std::string&)>& accept) {
  std::string line;
  for (;;) {
    const int key = ReadKey();
    if (key == kKeyExtended) {  // function and cursor keys have no place in a typed line
      ReadKey();
      continue;
    }
    if (key == kKeyEnter) {
      if (accept(line)) break;
      Bell();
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

}  // namespace

bool ParseNumberLine(const std::string& line, double minValue, double maxValue, double& value) {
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
  if (!anyDigit) {
    value = 0;  // a line without a number reads as 0
    return minValue <= 0 && 0 <= maxValue;
  }
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) exponent += line[j++];
    if (j < line.size() && IsDigit(line[j])) {
      while (j < line.size() && IsDigit(line[j]) && exponent.size() < 8) exponent += line[j++];
      number += exponent;
    }
  }
  const double parsed = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(parsed) || parsed < minValue || parsed > maxValue) return false;
  value = parsed;
  return true;
}

std::string ReadLine(int maxLength) {
  return EditLine(maxLength, [](const std::string&) { return true; });
}

namespace {
double ReadNumber(double minValue, double maxValue) {
  double value = 0;
  EditLine(127, [&](const std::string& line) { return ParseNumberLine(line, minValue, maxValue, value); });
  return value;
}
}  // namespace

// Bounds a little beyond the last whole number: the whole part is taken.
int ReadInteger() { return static_cast<int>(std::trunc(ReadNumber(-32768.999999, 32767.999999))); }
double ReadReal() { return ReadNumber(-kRealFieldMax, kRealFieldMax); }
