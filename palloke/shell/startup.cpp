#include "palloke/shell/startup.h"

#include <cmath>

#include "palloke/map/map_drawing.h"
#include "palloke/places/station_selection.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_setup.h"
#include "palloke/shell/main_loop.h"
#include "palloke/shell/prompt.h"
#include "palloke/shell/start_screens.h"
#include "palloke/shell/startup_dialogs.h"
#include "platform/pc.h"

namespace {

// The program's own values of pi/2, 2 pi and 180/pi, as they were first
// typed in: a few units off in the 12th or 13th digit. Bearings, paths and
// sun times are worked out with them so that every result agrees with the
// old program's to its last digit; they are kept as they are.
constexpr double kHalfPiAsTyped = 1.5707963267942;
constexpr double kTwoPiAsTyped = 6.2831853071766;
constexpr double kDegreesPerRadianAsTyped = 57.295779513079;
// The day-night line is swept around the circle in steps of 2 pi / 250,
// as typed in likewise.
constexpr double kSweepStepAsTyped = 0.025132741228731;
// The map figure ends at 75 degrees north and south; nothing beyond is drawn.
constexpr double kMapLatLimitDeg = 75;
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
  State.SweepEnd = M_PI - State.SweepStart / 2;
  State.MeridianX = kMeridianColumn;
  State.PixelsPerRadianX = State.DegreesPerRadian * kMapPixelsPerDegreeLon;
  State.MapLatLimit = kMapLatLimitDeg / State.DegreesPerRadian;
  State.PixelsPerRadianY = State.DegreesPerRadian;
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
