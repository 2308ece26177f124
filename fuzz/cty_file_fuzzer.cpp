// dta cty's reader of cty.dat, any text: a file it accepts gives at most
// 856 records, each of which the QRAC and CALLAND codecs take as it is.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/dta/cty_file.h"
#include "tools/dta/cty_records.h"
#include "tools/dta/formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CtyParseResult parsed = ParseCtyFile(std::string(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(parsed.Error.empty() != parsed.Entities.empty());
  if (!parsed.Error.empty()) {
    FUZZ_CHECK(parsed.Error.compare(0, 5, "line ") == 0);
    return 0;
  }
  static std::vector<CtyCallArea> areas;
  static std::vector<std::pair<std::string, long>> calls;
  static const bool loaded = [] {
    std::string error;
    return LoadBuiltInCtyTables(areas, calls, error);
  }();
  FUZZ_CHECK(loaded);
  CtyRecordRows rows;
  std::string error;
  if (!MakeCtyRecordRows(parsed.Entities, areas, calls, rows, error)) return 0;
  FUZZ_CHECK(rows.Places.size() == rows.Countries.size() && rows.Places.size() <= kCtyRecords);
  const DtaFormat* qrac = FindDtaFormat("QRAC");
  const DtaFormat* calland = FindDtaFormat("CALLAND");
  for (size_t i = 0; i < rows.Places.size(); ++i) {
    std::vector<uint8_t> bytes(static_cast<size_t>(calland->RecordSize));
    std::string reason;
    FUZZ_CHECK(qrac->Make(rows.Places[i], bytes.data(), reason));
    FUZZ_CHECK(calland->Make(rows.Countries[i], bytes.data(), reason));
  }
  return 0;
}
