#include "palloke/shell/startup.h"

#include <cmath>

#include "palloke/places/station_selection.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_setup.h"
#include "palloke/shell/main_loop.h"
#include "palloke/shell/prompt.h"
#include "palloke/shell/start_screens.h"
#include "palloke/shell/startup_dialogs.h"
#include "platform/pc.h"

void SetConstants() {
  State.HalfPi = 1.5707963267942;
  State.TwoPi = 6.2831853071766;
  State.DegreesPerRadian = 57.295779513079;
  State.Ln10 = std::log(10.0);
  State.SweepStep = 0.025132741228731;
  State.SweepStart = State.SweepStep / 2;
  State.SweepEnd = M_PI - State.SweepStart / 2;
  State.MeridianX = 320;
  State.PixelsPerRadianX = State.DegreesPerRadian * 1.6;
  State.MapLatLimit = 75 / State.DegreesPerRadian;
  State.PixelsPerRadianY = State.DegreesPerRadian;
  State.PromptRow1 = 10;
  State.PromptRow2 = 12;
  State.PromptRow3 = 14;
}

void RunPalloke(int argc, char** argv) {
  State.VersionDate.Assign("03.11.93");
  if (argc > 1 && argv[1][0] != '\0') {
    char option = argv[1][0];
    if (option == 'r') option = 'R';
    State.StartOption.Assign(&option, 1);
  }
  TextMode();
  TextColor(14);
  if (State.StartOption.Equals("?")) {
    ShowGridHelp();
    GotoXY(79, 24);
    ExitProgram(0);
  }
  ClrScr();
  if (!State.StartOption.Equals("R")) {
    ShowHintScreen();
    GotoXY(79, 1);
    const int key = ReadUpperKey();
    if (key == 'S') {
      GotoXY(79, 24);
      ExitProgram(0);
    }
  }
  SetConstants();
  ShowTitleScreen();
  WaitForAnyKeyAt79();
  ShowSecondScreen();
  WaitForAnyKeyAt79();
  ClrScr();

  // Start-up dialogs, in their fixed order.
  // -- adapter detection and map colour
  DetectAdapter();
  ChooseMapColour();
  // -- station selection
  SelectStation();
  // -- clock offset
  EnterClockOffset();
  // -- rotator set-up
  SetUpRotator();

  RunMainLoop();
}
