/*
 * Builds the hint for a start in a folder without data files; it only returns text, and printing
 * is left to the caller. DataFilePath decides where each name is looked for, while the setting or
 * current folder is read here only for the wording.
 */
#include "palloke/shell/data_folder_hint.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "common/fill_in.h"
#include "common/settings.h"
#include "common/translation.h"
#include "platform/pc.h"

namespace {

constexpr const char* kDataFiles[] = {"QTH.DTA",     "QRAC.DTA",     "QRAX.DTA",    "QRAU.DTA",
                                      "CALLAND.DTA", "KARPISTE.DTA", "ANTACTRL.DTA"};

bool Exists(const std::string& path) {
  // Any stat failure counts as absent, a folder without search permission too.
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// A path as it may go to a terminal: control characters shown as '?'.
std::string Printable(const std::string& text) {
  std::string shown;
  // Bytes from 0x80 up stay, so UTF-8 names remain readable.
  for (const char c : text) shown += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
  return shown;
}

std::string CurrentFolder() {
  char folder[4096];
  return getcwd(folder, sizeof folder) ? folder : ".";
}

}  // namespace

std::string MissingDataFolderHint() {
  // One file found is enough for an empty hint; a partly filled folder gives none.
  for (const char* name : kDataFiles)
    if (Exists(DataFilePath(name))) return "";
  const SettingValue named = Setting("data");
  const std::string folder = Printable(named.Given() ? named.Text : CurrentFolder());
  return (named.Given() ? FillIn(TrUtf8("palloke: the data folder %s (%s) holds none of the data files.\n"),
                                 {folder, Printable(named.Origin)})
                        : FillIn(TrUtf8("palloke: the current folder %s holds none of the data files.\n"), {folder})) +
         TrUtf8(
             "  To start with the shipped data: PALLOKE_DATA=FOLDER palloke with the data folder\n"
             "  of the source tree (or /usr/share/palloke/data), bash scripts/run-palloke.sh\n"
             "  in the source tree, or the installed palloke, which keeps a copy of its own.\n");
}
