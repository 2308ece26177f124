#include "palloke/shell/startup.h"

#include <cmath>

#include "common/math_constants.h"
#include "palloke/map/map_drawing.h"
#include "palloke/places/station_selection.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_setup.h"
#include "palloke/shell/main_loop.h"
#include "palloke/dialog/prompt.h"
#include "palloke/shell/start_screens.h"
#include "palloke/shell/startup_dialogs.h"
#include "palloke/typed_constants.h"
#include "platform/pc.h"

namespace {

// The prompt rows on the text screen; the map screen moves them to 1-3.
constexpr int kTextPromptRows[3] = {10, 12, 14};

}  // namespace

void SetConstants() {
  State.HalfPi = kHalfPiAsTyped;
  State.TwoPi = kTwoPiAsTyped;
  State.DegreesPerRadian = kDegreesPerRadianAsTyped;
  State.Ln10 = std::log(10.0);
  State.SweepStep = kSweepStepAsTyped;
  State.SweepStart = State.SweepStep / 2;
  State.SweepEnd = kPi - State.SweepStart / 2;
  State.PromptRow1 = kTextPromptRows[0];
  State.PromptRow2 = kTextPromptRows[1];
  State.PromptRow3 = kTextPromptRows[2];
}

void RunPalloke(int argc, char** argv) {
  State.VersionDate.Assign("03.11.93");
  if (argc > 1 && argv[1][0] != '\0') {
    char option = argv[1][0];
    if (option == 'r') option = 'R';
    State.StartOption.Assign(&option, 1);
  }
  TextMode();
  TextColor(kYellow);
  // "Ohjelman keskeytys painamalla F4": F4 ends the program at every
  // question from the first screen on (the map cursor takes it as its pick).
  SetEndKey(true);
  if (State.StartOption.Equals(kGridHelpOption)) {
    ShowGridHelp();
    GotoXY(79, 24);
    ExitProgram(0);
  }
  ClrScr();
  if (!State.StartOption.Equals(kGridOption)) {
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
