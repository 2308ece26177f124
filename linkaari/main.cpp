// LINKAARI: where a bearing line crosses chosen latitudes on a paper map.
#include <string>

#include "common/info_options.h"
#include "common/translation.h"
#include "linkaari/calculator_dialog.h"
#include "platform/pc.h"

namespace {

// The keys are those of the Finnish screens; a translation names its own.
const char kUsage[] = TrNoop(
    "usage: linkaari   (other arguments are not used)\n"
    "  --help, --version  this text; the version\n"
    "Settings (environment):\n"
    "  PC_DISPLAY=sdl|tty|headless\n"
    "  PC_PRINTER=lp[:QUEUE]|file:PATH|none   (default lp: the CUPS default queue)\n"
    "  CUPS_SERVER=the CUPS server that lp talks to\n"
    "Keys: K/E yes/no to printing; numbers end with Enter (Backspace edits);\n"
    "  after the points L a new latitude, S a new bearing, X the end.\n"
    "Files: a listing that cannot be printed is kept in\n"
    "  ${XDG_STATE_HOME:-~/.local/state}/linkaari/ (see man linkaari).\n");

}  // namespace

int main(int argc, char** argv) {
  StartTranslations("palloke");  // one catalog for all the programs
  const std::string usage = std::string(TrUtf8(kUsage)) + TrUtf8(kScreenLanguageNote);
  if (PrintInfoOption(argc, argv, "linkaari", usage.c_str())) return 0;
  StartPc("linkaari");
  RunCalculator();
  ExitProgram(0);
}
