// PALLOKE: bearing, distance, path and sun for a target on a world map.
#include <cstdio>
#include <string>

#include "common/info_options.h"
#include "common/settings.h"
#include "common/translation.h"
#include "palloke/follow/follow_inputs.h"
#include "palloke/map/map_choice.h"
#include "palloke/program_state.h"
#include "palloke/rotator/antenna_park.h"
#include "palloke/rotator/rotator_settings.h"
#include "palloke/shell/chart_command.h"
#include "palloke/shell/data_folder_hint.h"
#include "palloke/shell/follow_screen.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"

namespace {

const char kUsageStart[] =
    "usage: palloke [--NAME=VALUE...] [? | R | L]   (only the first character counts)\n"
    "  ?  how to ask for the latitude and longitude grid, then end\n"
    "  R  no first hint screen; the grid is drawn on the map (tall map)\n"
    "  L  the short map on an EGA adapter\n"
    "  --help, --version  this text; the version\n"
    "  --azimuthal-chart FILE.svg|FILE.png [--station LOCATOR]  the azimuthal map\n"
    "    of the station (else QTH.DTA's first) on an A4 page, then the end\n";

const char kUsageEnd[] =
    "  (data: the installed palloke makes a per-user copy in\n"
    "  ${XDG_DATA_HOME:-~/.local/share}/palloke when none is set)\n"
    "Tests: PC_KEYS, PC_DUMP_DIR and PC_CLOCK=YYYY-MM-DDTHH:MM:SS, environment only.\n"
    "Files: QTH.DTA stations, QRAC.DTA and CALLAND.DTA DXCC prefixes and\n"
    "  countries, QRAX.DTA and QRAU.DTA places, KARPISTE.DTA the map,\n"
    "  ANTACTRL.DTA the rotator calibration (see dta(1); man palloke).\n";

// The keys are those of the Finnish screens; a translation names its own.
const char kKeys[] = TrNoop(
    "Keys: K/E yes/no; C the DXCC list, M other places; Enter ends a number or\n"
    "  a search, Backspace edits; on the map the arrow keys move the cursor,\n"
    "  F1/F2/F3 its step, F4 takes it as the target; F10 ends the real-time sun;\n"
    "  with steering, P at \"Toinen kohdepaikka\" turns the antenna the long way\n"
    "  round the great circle, and P again back to the short way; Esc stops a\n"
    "  turn of the antenna. F4 ends the program at the start screens and at\n"
    "  every question (the listing kept as at any other end).\n");

// The program's last acts: the antenna to its park, the reports of the
// network inputs for standard error, and the folder hint again (the first
// one went by before the screens).
std::string LastActs() { return LastRotatorActs() + FollowEndReport() + MissingDataFolderHint(); }

}  // namespace

int main(int argc, char** argv) {
  StartTranslations("palloke");
  const std::string usage = kUsageStart + SettingsUsage() + kUsageEnd + TrUtf8(kKeys) + TrUtf8(kScreenLanguageNote);
  if (PrintInfoOption(argc, argv, "palloke", usage.c_str())) return 0;
  static const char* const kChartOptions[] = {kChartOption, kStationOption, nullptr};
  StartSettings("palloke", argc, argv, kChartOptions);
  if (AsksForChart(argc, argv)) return MakeChartFromArguments(argc, argv);
  State.MapView = MapViewFromSettings();
  CheckRotatorSettings();
  CheckFollowSettings();
  std::fputs(MissingDataFolderHint().c_str(), stderr);
  StartPc("palloke");
  SetProgramEndAction(LastActs);
  RunPalloke(argc, argv);
}
