// LINKAARI: where a bearing line crosses chosen latitudes on a paper map.
#include <string>

#include "common/info_options.h"
#include "common/settings.h"
#include "common/translation.h"
#include "linkaari/calculator_dialog.h"
#include "platform/pc.h"

namespace {

// The keys are those of the Finnish screens; a translation names its own.
const char kUsage[] = TrNoop(
    "usage: linkaari [--NAME=VALUE...]   (other arguments are not used)\n"
    "  --help, --version  this text; the version\n");

const char kUsageEnd[] = TrNoop(
    "  CUPS_SERVER=the CUPS server that lp talks to (environment)\n"
    "Keys: K/E yes/no to printing; numbers end with Enter (Backspace edits);\n"
    "  after the points L a new latitude, S a new bearing, X the end.\n"
    "Files: a listing that cannot be printed is kept in\n"
    "  ${XDG_STATE_HOME:-~/.local/state}/linkaari/ (see man linkaari).\n");

}  // namespace

int main(int argc, char** argv) {
  StartTranslations("palloke");  // one catalog for all the programs
  const std::string usage = TrUtf8(kUsage) + SettingsUsage() + TrUtf8(kUsageEnd) + TrUtf8(kScreenLanguageNote);
  if (PrintInfoOption(argc, argv, "linkaari", usage.c_str())) return 0;
  StartSettings("linkaari", argc, argv);
  StartPc("linkaari");
  RunCalculator();
  ExitProgram(0);
}
