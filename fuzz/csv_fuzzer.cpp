// The dta tool's CSV reader, any text: rows written back with CsvLine read
// back to the same fields, and every row that fits a format is made into a
// record and shown again.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/dta/csv.h"
#include "tools/dta/formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<CsvRow> rows;
  std::string error;
  if (!ParseCsv(text, rows, error)) return 0;
  static const char* const kTypes[] = {"QTH", "QRAC", "CALLAND", "ANTACTRL", "KARPISTE"};
  for (const CsvRow& row : rows) {
    FUZZ_CHECK(!row.Fields.empty());
    std::vector<CsvRow> again;
    std::string againError;
    // Written below a header line, as dta writes rows (a byte-order mark
    // counts only at the start of the text).
    FUZZ_CHECK(ParseCsv("h\n" + CsvLine(row.Fields) + "\n", again, againError));
    FUZZ_CHECK(!again.empty());
    again.erase(again.begin());
    // A row of one empty field is a blank line when written back.
    if (row.Fields.size() == 1 && row.Fields[0].empty()) {
      FUZZ_CHECK(again.empty());
      continue;
    }
    FUZZ_CHECK(again.size() == 1 && again[0].Fields == row.Fields);
    for (const char* type : kTypes) {
      const DtaFormat* format = FindDtaFormat(type);
      FUZZ_CHECK(format);
      if (row.Fields.size() != format->Columns.size()) continue;
      std::vector<uint8_t> bytes(format->RecordSize);
      std::string reason;
      if (format->Make(row.Fields, bytes.data(), reason)) format->Show(bytes.data());
    }
  }
  return 0;
}
