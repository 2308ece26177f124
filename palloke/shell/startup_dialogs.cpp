#include "palloke/shell/fatal_exit.h"
#include "palloke/shell/startup_dialogs.h"

#include <cassert>
#include <string>

#include "common/cp437.h"
#include "common/number_format.h"
#include "common/number_rules.h"
#include "palloke/program_state.h"
#include "palloke/shell/prompt.h"
#include "palloke/shell/start_screens.h"
#include "platform/pc.h"

namespace {

// Time zones in use run from 12 hours behind UTC to 14 ahead; more would
// give clock hours outside the day.
constexpr int kLowestUtcOffsetHours = -12;
constexpr int kHighestUtcOffsetHours = 14;

// The offset the machine's time zone gives, in the whole hours asked for
// (a zone of half hours is taken to the nearer hour, halves away from 0).
int MachineUtcOffsetHours() { return static_cast<int>(RoundHalfAway(ClockUtcOffsetMinutes() / 60.0)); }

void SetMapScale(MapLayoutKind layout, int rowScale, int rowOffset) {
  assert(layout != MapLayoutKind::kNone && rowScale > 0);
  State.MapLayout = layout;
  State.MapRowScale = static_cast<int16_t>(rowScale);
  State.MapRowOffset = static_cast<int16_t>(rowOffset);
}

}  // namespace

bool ChooseMapLayout(int driver) {
  State.MapLayout = MapLayoutKind::kNone;
  if (driver == kDriverVga) SetMapScale(MapLayoutKind::kTall, 2, 0);
  else if (driver == kDriverEga && State.StartOption.Equals(kShortMapOption)) SetMapScale(MapLayoutKind::kShort, 1, 20);
  else if (driver == kDriverEga) SetMapScale(MapLayoutKind::kTall, 2, 0);
  else if (driver == kDriverCga) SetMapScale(MapLayoutKind::kCga, 1, 0);
  if (State.MapLayout == MapLayoutKind::kNone) return false;
  State.PixelsPerRadianY = State.MapRowScale * State.DegreesPerRadian;
  State.EquatorY = 100.0 * State.MapRowScale + State.MapRowOffset;
  return true;
}

void DetectAdapter() {
  ClrScr();
  State.MapLayout = MapLayoutKind::kNone;
  GotoXY(1, 8);
  TextColor(kYellow);
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  State.GraphDriver = static_cast<int16_t>(driver);
  State.GraphMode = static_cast<int16_t>(mode);
  if (!ChooseMapLayout(driver)) UnusableAdapterExit();
  if (driver == kDriverVga) {
    ConWriteLn(Cp437("Ohjelma on todennut mikron grafiikan olevan VGA"));
  } else if (driver == kDriverEga) {
    ConWriteLn(Cp437("Ohjelma on todennut mikron grafiikan olevan EGA"));
    const bool shortMap = State.MapLayout == MapLayoutKind::kShort;
    ConWriteLn(Cp437(shortMap ? "Karttakuvio lyhyt Y-suunnassa" : "Karttakuvio pitkä Y-suunnassa"));
  } else {
    ConWriteLn(Cp437("Ohjelma on todennut mikron grafiikan olevan CGA"));
  }
  TextColor(kLightMagenta);
  ConWrite(std::string(75, ' ') + Cp437("VÄLI"));
  WaitForAnyKeyAt79();
}

void ChooseMapColour() {
  ClrScr();
  TextColor(kLightGreen);
  GotoXY(1, 2);
  ConWriteLn(Cp437("KARTAN VÄRI"));
  TextColor(kYellow);
  ConWriteLn();
  State.MapColour = kLightGreen;
  ConWriteLn(Cp437("Monitorissa esitetyn kartan värin määrää komennossa \"HiResColor(C)\""));
  ConWriteLn(Cp437("olevan muuttujan C arvo."));
  ConWriteLn();
  ConWriteLn(Cp437("Eri grafiikkayksiköissä monitorin väri reagoi eri tavoin  muuttujan"));
  ConWriteLn(Cp437("C arvoon."));
  ConWriteLn();
  ConWriteLn(Cp437("Ohjelma antaa muuttujalle C arvon ") + FormatInteger(State.MapColour, 2) +
             Cp437(" ja tämä arvo säilyy, jos väri-"));
  ConWriteLn(Cp437("komentoa ei haluta muuttaa."));
  ConWriteLn();
  const bool change = AskYesNo([] {
    GotoXY(1, 13);
    ClrEol();
    ConWrite(Cp437("Kartan värikomento muutetaan k/e ? "));
  });
  if (change) {
    ConWriteLn(Cp437("Kokeile C:lle arvoja värien taulukosta:"));
    ConWriteLn();
    ConWriteLn(" 0: black           1: blue            2: green           3: cyan");
    ConWriteLn(" 4: red             5: magenta         6: brown           7: light grey");
    ConWriteLn(" 8: dark grey       9: light blue     10: light green    11: light cyan");
    ConWriteLn("12: light red      13: light magenta  14: yellow         15: white");
    ConWriteLn();
    ConWrite("Muuttujan C arvo ? ");
    State.MapColour = static_cast<int16_t>(ReadIntegerOr(State.MapColour));
  }
  ClrScr();
  TextColor(kYellow);
}

void EnterClockOffset() {
  ClrScr();
  GotoXY(3, State.PromptRow1);
  ConWrite("Tietokoneen kellon on oltava paikallisessa ajassa ");
  GotoXY(3, State.PromptRow2);
  ConWrite("Huomaa erotuksen etumerkki (+ tai -)");
  for (;;) {
    GotoXY(3, State.PromptRow3);
    ClrEol();
    ConWrite("Erotus (Paikallinen aika - UTC) tuntia ?  ");
    const int hours = ReadIntegerOr(MachineUtcOffsetHours());
    if (hours >= kLowestUtcOffsetHours && hours <= kHighestUtcOffsetHours) {
      State.UtcOffsetHours = static_cast<int16_t>(hours);
      return;
    }
    Bell();
  }
}
