// Comma-separated values as spreadsheets write them: fields with commas,
// quotes or line ends are quoted, a quote inside is doubled.
#pragma once
#include <string>
#include <vector>

std::string CsvLine(const std::vector<std::string>& fields);

// Splits CSV text into rows of fields. Blank lines are skipped. Each row
// keeps the number of the line it started on. False with a reason when a
// quoted field is not closed.
struct CsvRow {
  int LineNumber;
  std::vector<std::string> Fields;
};
bool ParseCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& error);
