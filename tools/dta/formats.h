// The data file formats that dta knows, each as a row of CSV fields per
// record, converted with the programs' own record codecs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DtaFormat {
  const char* Type;         // QTH, QRAC, QRAX, QRAU, CALLAND, ANTACTRL, KARPISTE
  int RecordSize;           // bytes per record
  int MaxRecords;           // records the program reads; 0 when not limited
  std::vector<std::string> Columns;
  // Fields of one record, texts in UTF-8.
  std::vector<std::string> (*Show)(const uint8_t* bytes);
  // One record from fields (count already checked); false with a reason.
  bool (*Make)(const std::vector<std::string>& fields, uint8_t* bytes, std::string& reason);
};

// The format of a type name or a file name (QRAC, qrac, data/QRAC.DTA);
// nullptr when none fits.
const DtaFormat* FindDtaFormat(const std::string& typeOrPath);
std::string DtaTypeList();
