// dta: shows a data file of the programs as CSV (UTF-8) and makes one from
// CSV, so stations, places and calibration can be edited in any editor.
//
//   dta show FILE [TYPE]     CSV to standard output
//   dta make TYPE CSV FILE   binary file from CSV; nothing is written when
//                            a row is bad
//   dta cty CTY.DAT [FOLDER] QRAC.DTA and CALLAND.DTA from a cty.dat file
#include <iostream>
#include <string>
#include <vector>

#include "common/fill_in.h"
#include "common/info_options.h"
#include "common/settings.h"
#include "common/translation.h"
#include "tools/dta/csv.h"
#include "tools/dta/cty_command.h"
#include "tools/dta/file_replace.h"
#include "tools/dta/formats.h"
#include "tools/dta/visible_errors.h"

namespace {

// Only marked for translation here: a constant is set up before main has called StartTranslations,
// so UsageText does the translating, and fills %s with the type list.
const char kUsage[] = TrNoop(
    "usage: dta show FILE [TYPE]\n"
    "       dta make TYPE CSV FILE\n"
    "       dta [--data=FOLDER] cty CTY.DAT [FOLDER]   (default FOLDER: the data setting,\n"
    "         else ${XDG_DATA_HOME:-~/.local/share}/palloke)\n"
    "       dta --help | --version\n"
    "types: %s\n");

std::string UsageText() { return FillIn(TrUtf8(kUsage), {DtaTypeList()}); }

// Status 2 stands for a command line that cannot be used, here and for an unknown type in main;
// Show and Make return 1 when the files fail them.
int Usage() {
  std::cerr << UsageText();
  return 2;
}

int Show(const std::string& path, const DtaFormat& format) {
  std::string content;
  if (!ReadWholeFile(path, content)) {
    std::cerr << FillIn(TrUtf8("dta: cannot read %s"), {path}) << "\n";
    return 1;
  }
  std::cout << CsvLine(format.Columns) << "\n";
  const size_t size = static_cast<size_t>(format.RecordSize);
  // Rounds down: 45 bytes of 20-byte records give rows from offsets 0 and 20, and the last 5 bytes
  // are reported on standard error, which keeps them out of the CSV. The status is still 0.
  const size_t whole = content.size() / size;
  for (size_t i = 0; i < whole; ++i)
    std::cout << CsvLine(format.Show(reinterpret_cast<const uint8_t*>(content.data()) + i * size))
              << "\n";
  if (content.size() % size != 0)
    std::cerr << FillIn(TrUtf8("dta: %s: %s bytes after the last whole record are not shown"),
                        {path, std::to_string(content.size() % size)})
              << "\n";
  return 0;
}

// Builds the whole output in memory and goes on past bad rows, so one run reports them all and
// outPath is touched only when every row is good.
int Make(const DtaFormat& format, const std::string& csvPath, const std::string& outPath) {
  std::string text;
  if (!ReadWholeFile(csvPath, text)) {
    std::cerr << FillIn(TrUtf8("dta: cannot read %s"), {csvPath}) << "\n";
    return 1;
  }
  std::vector<CsvRow> rows;
  std::string error;
  if (!ParseCsv(text, rows, error)) {
    std::cerr << FillIn(TrUtf8("dta: %s: %s; nothing written"), {csvPath, error}) << "\n";
    return 1;
  }
  // The names must match in number, spelling and order, since the fields are later taken by
  // position. The empty test comes first because rows[0] needs a row.
  if (rows.empty() || rows[0].Fields != format.Columns) {
    std::cerr << FillIn(TrUtf8("dta: %s: the first row must be the header: %s; nothing written"),
                        {csvPath, CsvLine(format.Columns)})
              << "\n";
    return 1;
  }
  std::string bytes;
  int bad = 0;
  // Row 0 is the header, so i is both the index in rows and the record's number from 1. A header
  // alone makes an empty file.
  const int records = static_cast<int>(rows.size()) - 1;
  for (int i = 1; i <= records; ++i) {
    const CsvRow& row = rows[i];
    std::string reason;
    // Fresh and zeroed for each row, so nothing of the row before can stay in bytes that the codec
    // leaves alone.
    std::vector<uint8_t> record(static_cast<size_t>(format.RecordSize), 0);
    // With a limit of 856, row 857 and each one after it is reported as bad; 0 means no limit.
    if (format.MaxRecords > 0 && i > format.MaxRecords) {
      reason = FillIn(TrUtf8("the program reads only %s records"), {std::to_string(format.MaxRecords)});
    } else if (row.Fields.size() != format.Columns.size()) {
      reason = FillIn(TrUtf8("%s fields, %s wanted"),
                      {std::to_string(row.Fields.size()), std::to_string(format.Columns.size())});
    } else {
      format.Make(row.Fields, record.data(), reason);
    }
    // A non-empty reason marks the row as bad, whichever branch set it.
    if (!reason.empty()) {
      std::cerr << FillIn(TrUtf8("%s: row %s (line %s): %s"),
                          {csvPath, std::to_string(i), std::to_string(row.LineNumber), reason})
                << "\n";
      ++bad;
      continue;
    }
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
  }
  if (bad > 0) {
    std::cerr << FillIn(TrUtf8("dta: %s bad row(s); nothing written"), {std::to_string(bad)}) << "\n";
    return 1;
  }
  if (!ReplaceFileContents(outPath, bytes, error)) {
    std::cerr << "dta: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first so that the messages of all later steps pass the filter.
  FilterStandardError();
  // Must precede UsageText, which translates at the call.
  StartTranslations("palloke");  // one catalog for all the programs
  const std::string usage = UsageText();
  if (PrintInfoOption(argc, argv, "dta", usage.c_str())) return 0;
  StartSettings("dta", argc, argv);  // dta cty's folder: the programs' data setting
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "cty") return RunCtyCommand({args.begin() + 1, args.end()});
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "show") {
    // Without TYPE the file's own name selects the format, as in "dta show data/QRAC.DTA"; a file
    // named otherwise needs the third argument.
    const DtaFormat* format = FindDtaFormat(args.size() == 3 ? args[2] : args[1]);
    if (!format) {
      std::cerr << FillIn(TrUtf8("dta: which format is %s? Give a type: %s"),
                          {args.size() == 3 ? args[2] : args[1], DtaTypeList()})
                << "\n";
      return 2;
    }
    return Show(args[1], *format);
  }
  if (args.size() == 4 && args[0] == "make") {
    const DtaFormat* format = FindDtaFormat(args[1]);
    if (!format) {
      std::cerr << FillIn(TrUtf8("dta: unknown type %s; types: %s"), {args[1], DtaTypeList()}) << "\n";
      return 2;
    }
    return Make(*format, args[2], args[3]);
  }
  // Reached with no arguments, an unknown command, or a wrong number of arguments to show or make.
  return Usage();
}
