// Shows KARPISTE.DTA as PALLOKE draws it, with the station cross, a target
// X, the great-circle path between them and the sun's X with the day-night
// line at a given UT instant. Any key ends it.
//
// Usage: map_preview [--grid] [STATION_LAT STATION_LON TARGET_LAT TARGET_LON
//                     [YEAR MONTH DAY HOUR MINUTE]]
// The display, adapter and data folder come from the usual PC_* and
// PALLOKE_DATA settings.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "palloke/shell/startup.h"
#include "palloke/shell/startup_dialogs.h"
#include "palloke/sun/solar_position.h"
#include "palloke/sun/sun_overlay.h"
#include "platform/pc.h"

int main(int argc, char** argv) {
  int first = 1;
  const bool grid = argc > 1 && std::strcmp(argv[1], "--grid") == 0;
  if (grid) ++first;
  const int given = argc - first;
  if (given != 0 && given != 4 && given != 9) {
    std::fprintf(stderr,
                 "usage: %s [--grid] [STATION_LAT STATION_LON TARGET_LAT TARGET_LON [YEAR MONTH DAY HOUR MINUTE]]\n",
                 argv[0]);
    return 2;
  }
  double values[9] = {60.2, 24.9, 40.71, -74.01, 2026, 6, 21, 12, 0};
  for (int i = 0; i < given; ++i) values[i] = std::atof(argv[first + i]);

  StartPc("map_preview");
  SetConstants();
  State.VersionDate.Assign("03.11.93");
  if (grid) State.StartOption.Assign(kGridOption);
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  State.GraphDriver = static_cast<int16_t>(driver);
  State.GraphMode = static_cast<int16_t>(mode);
  if (!ChooseMapFit(driver)) {
    ConWriteLn("map_preview: no graphics adapter to show the map on");
    ExitProgram(1);
  }
  State.MapColour = 10;
  LoadAndDrawMap();

  State.Station = PositionAt(values[0], values[1]);
  State.StationSource = kStationFromCoordinates;
  DrawStationMark();
  State.Target = PositionAt(values[2], values[3]);
  State.TargetName.Assign("Kohde");
  State.Course = ComputeGreatCircle(State.Station, State.Target);
  if (!State.Course.SamePlace()) ToggleTargetMark();
  if (!State.Course.SamePlace() && !State.Course.Antipode()) DrawGreatCirclePath();

  State.CalcYear = values[4];
  State.CalcMonth = static_cast<int16_t>(values[5]);
  State.CalcDay = values[6];
  State.UtHour = values[7];
  State.UtMinute = values[8];
  ComputeSolarPosition();
  ComputeSunDeclination();
  DrawSunOverlay();

  GotoXY(1, 1);
  WritePromptBuffered(ResultLineText(State.Course, State.Target));
  ReadKey();
  ExitProgram(0);
}
