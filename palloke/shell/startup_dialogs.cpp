#include "palloke/dialog/fatal_exit.h"
#include "common/translation.h"
#include "palloke/shell/startup_dialogs.h"

#include <cstdio>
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
constexpr int kLowestUtcOffsetMinutes = -12 * 60;
constexpr int kHighestUtcOffsetMinutes = 14 * 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An offset typed as whole hours (+3), decimal hours (5.5, 5,75) or hours
// and minutes (5:30, -3:30), blanks around; false for anything else or for
// an offset no zone has. Decimal hours are taken to the nearest minute.
bool ParseUtcOffset(const std::string& line, int& minutes) {
  size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  skipBlanks();
  int sign = 1;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) sign = line[i++] == '-' ? -1 : 1;
  int hours = 0, hourDigits = 0;
  while (i < line.size() && IsDigit(line[i]) && hourDigits < 3) hours = hours * 10 + (line[i++] - '0'), ++hourDigits;
  if (hourDigits == 0) return false;
  double fraction = 0;
  if (i < line.size() && line[i] == ':') {
    ++i;
    if (i + 1 >= line.size() || !IsDigit(line[i]) || !IsDigit(line[i + 1])) return false;
    const int mm = (line[i] - '0') * 10 + (line[i + 1] - '0');
    i += 2;
    if (mm > 59) return false;
    fraction = mm / 60.0;
  } else if (i < line.size() && (line[i] == '.' || line[i] == ',')) {
    ++i;
    double scale = 0.1;
    int decimals = 0;
    while (i < line.size() && IsDigit(line[i]) && decimals < 6)
      fraction += (line[i++] - '0') * scale, scale /= 10, ++decimals;
  }
  skipBlanks();
  if (i != line.size()) return false;
  minutes = sign * static_cast<int>(RoundHalfAway((hours + fraction) * 60));
  return minutes >= kLowestUtcOffsetMinutes && minutes <= kHighestUtcOffsetMinutes;
}

// An offset as the user would type it: whole hours as before (3, -4), others
// as hours and minutes (5:30, -3:30).
std::string UtcOffsetText(int minutes) {
  const int magnitude = minutes < 0 ? -minutes : minutes;
  if (magnitude % 60 == 0) return std::to_string(minutes / 60);
  char text[16];
  std::snprintf(text, sizeof text, "%s%d:%02d", minutes < 0 ? "-" : "", magnitude / 60, magnitude % 60);
  return text;
}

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
  GotoXY(3, State.PromptRow3);
  ClrEol();
  ConWrite(Tr("Erotus (Paikallinen aika - UTC) tuntia ?  "));
  int minutes = 0;
  ReadLineAccepted(UtcOffsetText(ClockUtcOffsetMinutes()),
                   [&](const std::string& line) { return ParseUtcOffset(line, minutes); });
  State.UtcOffsetMinutes = static_cast<int16_t>(minutes);
}
