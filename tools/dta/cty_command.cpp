/*
 * Builds two record files from one country file, keeping all results in memory until both are
 * complete. The text is parsed into entities, joined with built-in tables into rows and encoded
 * into one byte string per output. The first step that fails leaves its reason in a shared error
 * string and the later steps are skipped, so nothing is written. The two files are then replaced
 * as a pair, with the first rolled back if the second fails.
 */
#include "tools/dta/cty_command.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "common/fill_in.h"
#include "common/settings.h"
#include "common/translation.h"
#include "tools/dta/cty_file.h"
#include "tools/dta/cty_records.h"
#include "tools/dta/file_replace.h"
#include "tools/dta/formats.h"

namespace {

// The programs' data folder: the data setting, else where the installed
// launcher keeps the user's copy of the data files.
std::string UserDataFolder() {
  const SettingValue data = Setting("data");
  if (data.Given()) return data.Text;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset; otherwise the result would be /palloke at the root of the
  // file system.
  if (dataHome && *dataHome) return std::string(dataHome) + "/palloke";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/palloke";
}

// Joins one fixed-size record per row into bytes. On failure bytes still holds the records before
// the bad row, so the caller must not write it. A row needs at least one field, because the
// message quotes the first.
bool EncodeRows(const char* type, const std::vector<std::vector<std::string>>& rows, std::string& bytes,
                std::string& error) {
  const DtaFormat* format = FindDtaFormat(type);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A new zeroed buffer per row keeps the previous record's data out of any byte that Make does
    // not set.
    std::string record(static_cast<size_t>(format->RecordSize), '\0');
    std::string reason;
    if (!format->Make(rows[i], reinterpret_cast<uint8_t*>(&record[0]), reason)) {
      error = FillIn(TrUtf8("%s record %s (%s): %s"), {type, std::to_string(i + 1), rows[i][0], reason});
      return false;
    }
    bytes += record;
  }
  return true;
}

// Both files or neither: when the second cannot be replaced, the first gets
// its old contents back (or goes, when it was not there before).
bool ReplacePair(const std::string& firstPath, const std::string& first, const std::string& secondPath,
                 const std::string& second, std::string& error) {
  // The old contents must be read before the first replacement, since the undo has no other source
  // for them.
  std::string old;
  const bool hadFirst = ReadWholeFile(firstPath, old);
  if (!ReplaceFileContents(firstPath, first, error)) return false;
  if (ReplaceFileContents(secondPath, second, error)) return true;
  std::string undoError;
  // A failed undo is added to the second file's error, so the first cause stays visible.
  if (hadFirst ? !ReplaceFileContents(firstPath, old, undoError) : std::remove(firstPath.c_str()) != 0)
    error = FillIn(TrUtf8("%s; %s could not be put back: %s"), {error, firstPath, undoError});
  return false;
}

}  // namespace

int RunCtyCommand(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    std::cerr << TrUtf8("usage: dta cty CTY.DAT [FOLDER]\n");
    return 2;
  }
  const std::string& ctyPath = args[0];
  const std::string folder = args.size() == 2 ? args[1] : UserDataFolder();
  std::string text;
  if (!ReadWholeFile(ctyPath, text)) {
    std::cerr << FillIn(TrUtf8("dta: cannot read %s"), {ctyPath}) << "\n";
    return 1;
  }
  const CtyParseResult parsed = ParseCtyFile(text);
  std::vector<CtyCallArea> areas;
  std::vector<std::pair<std::string, long>> callsOfPrefix;
  CtyRecordRows rows;
  std::string error, qrac, calland;
  if (!parsed.Error.empty()) {
    error = parsed.Error;
  } else if (!LoadBuiltInCtyTables(areas, callsOfPrefix, error)) {
    error = FillIn(TrUtf8("damaged built-in table: %s"), {error});
  } else if (MakeCtyRecordRows(parsed.Entities, areas, callsOfPrefix, rows, error)) {
    // The && stops after a failed QRAC encoding, so CALLAND cannot overwrite its reason. The
    // resulting value is unused; error is tested next.
    EncodeRows("QRAC", rows.Places, qrac, error) && EncodeRows("CALLAND", rows.Countries, calland, error);
  }
  // This one test covers the whole chain, so a step that fails must leave a reason in error.
  if (!error.empty()) {
    std::cerr << FillIn(TrUtf8("dta: %s: %s; nothing written"), {ctyPath, error}) << "\n";
    return 1;
  }
  for (const std::string& note : rows.Notes) std::cerr << "dta: " << note << "\n";

  // The error_code form does not throw; a folder that cannot be made shows up as a failed write in
  // ReplacePair.
  std::error_code madeFolder;
  std::filesystem::create_directories(folder, madeFolder);
  const std::string qracPath = folder + "/QRAC.DTA", callandPath = folder + "/CALLAND.DTA";
  if (!ReplacePair(qracPath, qrac, callandPath, calland, error)) {
    std::cerr << FillIn(TrUtf8("dta: %s; QRAC.DTA and CALLAND.DTA in %s are as they were"), {error, folder}) << "\n";
    return 1;
  }
  std::cout << FillIn(
                   TrUtf8("dta: %s entities, %s records: %s, %s"),
                   {std::to_string(parsed.Entities.size()), std::to_string(rows.Places.size()), qracPath, callandPath})
            << "\n";
  return 0;
}
