/*
 * Walks the pattern once, copying plain text and putting in values at %s and %N$s; any other
 * percent sign stays as written.
 */
#include "common/fill_in.h"

#include <cctype>

std::string FillIn(const char* pattern, const std::vector<std::string>& values) {
  std::string text;
  size_t next = 0;
  for (const char* p = pattern; *p; ++p) {
    if (*p != '%') {
      text += *p;
      continue;
    }
    if (p[1] == '%') {
      text += '%';
      ++p;
      continue;
    }
    size_t index = next;
    const char* q = p + 1;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
      size_t number = 0;
      while (std::isdigit(static_cast<unsigned char>(*q))) number = number * 10 + static_cast<size_t>(*q++ - '0');
      if (*q == '$' && number > 0) {
        index = number - 1;
        ++q;
      } else {
        q = p + 1;  // not a numbered value: the text as written
      }
    }
    if (*q != 's') {
      text += *p;
      continue;
    }
    if (index < values.size()) text += values[index];
    // Only a plain %s moves the counter on, so in "%2$s %s" the second placeholder takes value 1.
    if (q == p + 1) ++next;
    p = q;
  }
  return text;
}
