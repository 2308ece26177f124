/*
 * Writes one CSV line from fields and parses CSV text back into rows numbered by the line they
 * start on. The parser makes a single pass, one field per turn of its middle loop, and appends to
 * the caller's rows, so those read before an error remain.
 */
#include "tools/dta/csv.h"

#include "common/fill_in.h"
#include "common/translation.h"

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& field = fields[i];
    // The comparison with c_str() fails for a field with a zero byte inside, which is therefore
    // quoted too.
    if (field.find_first_of(",\"\r\n") == std::string::npos && field == field.c_str()) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      // A quote is doubled: a"b becomes "a""b".
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

bool ParseCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& error) {
  size_t pos = 0;
  int line = 1;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;  // a byte-order mark
  while (pos < text.size()) {
    CsvRow row{line, {}};
    std::string field;
    bool anyText = false;
    for (;;) {
      if (pos < text.size() && text[pos] == '"') {
        const int startLine = line;
        ++pos;
        for (;;) {
          if (pos >= text.size()) {
            error = FillIn(TrUtf8("line %s: a quoted field is not closed"), {std::to_string(startLine)});
            return false;
          }
          const char c = text[pos++];
          if (c == '"') {
            if (pos < text.size() && text[pos] == '"') {
              field += '"';
              ++pos;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          field += c;
        }
        anyText = true;
      }
      // Also takes text after a closing quote: "ab"cd reads as abcd.
      while (pos < text.size() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
        field += text[pos++];
        anyText = true;
      }
      if (pos < text.size() && text[pos] == ',') {
        row.Fields.push_back(field);
        field.clear();
        // A lone comma thus counts as a row of two empty fields, while a blank line is dropped.
        anyText = true;
        ++pos;
        continue;
      }
      break;
    }
    row.Fields.push_back(field);
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    ++line;
    if (anyText) rows.push_back(row);
  }
  return true;
}
