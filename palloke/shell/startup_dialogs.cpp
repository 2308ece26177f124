#include "palloke/dialog/fatal_exit.h"
#include "common/translation.h"
#include "palloke/shell/startup_dialogs.h"

#include <string>

#include "common/cp437.h"
#include "common/number_format.h"
#include "common/number_rules.h"
#include "palloke/dialog/prompt.h"
#include "palloke/map/map_choice.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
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

}  // namespace

bool ChooseMapFit(int driver) {
  const MapAdapterFit fit = MapFitForDriver(driver, State.StartOption.Equals(kShortMapOption));
  UseMapFit(fit);
  if (fit.Adapter == MapAdapterKind::kNone) return false;
  UseMapProjection(MakeMapProjection(State.MapView, fit));
  return true;
}

void DetectAdapter() {
  ClrScr();
  UseMapFit(MapAdapterFit{});
  GotoXY(1, 8);
  TextColor(kYellow);
  int driver = 0, mode = 0;
  DetectGraph(driver, mode);
  State.GraphDriver = static_cast<int16_t>(driver);
  State.GraphMode = static_cast<int16_t>(mode);
  if (!ChooseMapFit(driver)) UnusableAdapterExit();
  if (driver == kDriverVga) {
    ConWriteLn(Tr("Ohjelma on todennut mikron grafiikan olevan VGA"));
  } else if (driver == kDriverEga) {
    ConWriteLn(Tr("Ohjelma on todennut mikron grafiikan olevan EGA"));
    const bool shortMap = MapFitInUse().ShortFigure();
    ConWriteLn(shortMap ? Tr("Karttakuvio lyhyt Y-suunnassa") : Tr("Karttakuvio pitk\x84 Y-suunnassa"));
  } else {
    ConWriteLn(Tr("Ohjelma on todennut mikron grafiikan olevan CGA"));
  }
  TextColor(kLightMagenta);
  ConWrite(std::string(75, ' ') + Tr("V\x8eLI"));
  WaitForAnyKeyAt79();
}

void ChooseMapColour() {
  ClrScr();
  TextColor(kLightGreen);
  GotoXY(1, 2);
  ConWriteLn(Tr("KARTAN V\x8eRI"));
  TextColor(kYellow);
  ConWriteLn();
  State.MapColour = kLightGreen;
  // TRANSLATORS: at most 79 cells
  ConWriteLn(Tr("Monitorissa esitetyn kartan v\x84rin m\x84\x84r\x84\x84 komennossa \"HiResColor(C)\""));
  // TRANSLATORS: at most 79 cells
  ConWriteLn(Tr("olevan muuttujan C arvo."));
  ConWriteLn();
  // TRANSLATORS: at most 79 cells
  ConWriteLn(Tr("Eri grafiikkayksik\x94iss\x84 monitorin v\x84ri reagoi eri tavoin  muuttujan"));
  // TRANSLATORS: at most 79 cells
  ConWriteLn(Tr("C arvoon."));
  ConWriteLn();
  ConWriteLn(Tr("Ohjelma antaa muuttujalle C arvon ") + FormatInteger(State.MapColour, 2) +
             Tr(" ja t\x84m\x84 arvo s\x84ilyy, jos v\x84ri-"));
  ConWriteLn(Tr("komentoa ei haluta muuttaa."));
  ConWriteLn();
  const bool change = AskYesNo(TrContext("Kartan v\x84rikomento muutetaan k/e ? ", "KE"), [] {
    GotoXY(1, 13);
    ClrEol();
    ConWrite(Tr("Kartan v\x84rikomento muutetaan k/e ? "));
  });
  if (change) {
    ConWriteLn(Tr("Kokeile C:lle arvoja v\x84rien taulukosta:"));
    ConWriteLn();
    ConWriteLn(" 0: black           1: blue            2: green           3: cyan");
    ConWriteLn(" 4: red             5: magenta         6: brown           7: light grey");
    ConWriteLn(" 8: dark grey       9: light blue     10: light green    11: light cyan");
    ConWriteLn("12: light red      13: light magenta  14: yellow         15: white");
    ConWriteLn();
    // Only a colour of the table: the map's pixels keep just the low bits of
    // another number, so the marks flipped over the map would stay on it.
    const int row = WhereY();
    ConWrite(Tr("Muuttujan C arvo ? "));
    for (;;) {
      const int colour = ReadIntegerOr(State.MapColour);
      if (colour >= kBlack && colour <= kWhite) {
        State.MapColour = static_cast<int16_t>(colour);
        break;
      }
      Bell();
      GotoXY(1, row);
      ClrEol();
      ConWrite(Tr("Muuttujan C arvo ? "));
    }
  }
  ClrScr();
  TextColor(kYellow);
}

void EnterClockOffset() {
  ClrScr();
  GotoXY(3, State.PromptRow1);
  ConWrite(Tr("Tietokoneen kellon on oltava paikallisessa ajassa "));
  GotoXY(3, State.PromptRow2);
  // TRANSLATORS: at most 77 cells
  ConWrite(Tr("Huomaa erotuksen etumerkki (+ tai -)"));
  for (;;) {
    GotoXY(3, State.PromptRow3);
    ClrEol();
    ConWrite(Tr("Erotus (Paikallinen aika - UTC) tuntia ?  "));
    const int hours = ReadIntegerOr(MachineUtcOffsetHours());
    if (hours >= kLowestUtcOffsetHours && hours <= kHighestUtcOffsetHours) {
      State.UtcOffsetHours = static_cast<int16_t>(hours);
      return;
    }
    Bell();
  }
}
