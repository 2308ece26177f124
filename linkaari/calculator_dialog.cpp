/*
 * Leads the user through a run: station and map spacing are asked once, then bearings and
 * latitudes in a loop, and the crossings found are drawn and, if chosen, printed. The steps hand
 * each other nothing directly but work on the global Calculator, so their order matters: inputs
 * and the values derived from them must be set before ComputeCrossings and the diagram use them.
 * EntryMode, set by the menu or by a rejected latitude, decides which questions are skipped, and
 * the listing is finished after the loop.
 */
#include "linkaari/calculator_dialog.h"

#include <cmath>

#include "common/cp437.h"
#include "common/math_constants.h"
#include "common/number_format.h"
#include "common/translation.h"
#include "linkaari/calculator_entries.h"
#include "linkaari/calculator_state.h"
#include "linkaari/crossing_diagram.h"
#include "linkaari/crossing_printout.h"
#include "linkaari/crossings.h"
#include "platform/pc.h"

namespace {

constexpr int kTextColour = kYellow;
constexpr int kKeptValueColour = kLightCyan;

const char* const kStartLines[] = {
    TrNoop("    Valitse kartalta ne leveysasteviivat, joille haluat ohjelman laskevan"),
    TrNoop("    kohdan, jonka kautta piirrett\x84v\x84 suuntaviiva kulkee.  Er\x84iss\x84 tapauk-"),
    TrNoop("    sissa suuntaviiva kulkee leveysviivan poikki kahdessa kohdassa."),
    "",
    TrNoop("    Koska pituusasteviivojen v\x84linen mitta on yleens\x84 sama samalla leveys-"),
    TrNoop("    asteviivalla,  on edullista laskea kaikki halutut suunnat kullekin le-"),
    TrNoop("    veysasteelle sit\x84 v\x84lill\x84 vaihtamatta."),
    "",
    TrNoop("    Leveysasteeksi voi valita muunkin kuin kartan leveysasteviivan leveys-"),
    TrNoop("    asteen. T\x84llaisen leveysasteviivan paikka on haettava kartalta. Ohjel-"),
    TrNoop("    ma ei pysty auttamaan sen hakemisessa."),
    "",
    TrNoop("    Pohjoiset leveydet positiivisia, etel\x84iset negatiivisia"),
    TrNoop("    It\x84iset   pituudet positiivisia, l\x84ntiset  negatiivisia"),
    TrNoop("    Suunnat (Az) 0...360  kiertosuunta: N-->E-->S--W-->N"),
};

void WriteAt(int column, int row, const std::string& text) {
  GotoXY(column, row);
  ConWrite(text);
}

// A spacing of the map's lines, asked at (1, row) until it is above 0.
double ReadPositiveSpacing(const std::string& prompt, int row) {
  for (;;) {
    WriteAt(1, row, prompt);
    const double spacing = ReadReal();
    // The diagram divides by the degree spacing and scales its offsets by the millimetre one, so
    // neither zero nor a negative value may get through.
    if (spacing > 0) {
      ClearRefusal(row + 1);
      return spacing;
    }
    RefuseEntry(Tr("V\x84lin on oltava suurempi kuin 0"), row + 1);
    GotoXY(1, row);
    ClrEol();
  }
}

// The point's fields are filled first because the diagram reads them from Calculator. The diagram
// then brings CrossingLon into range and works out the offset there, so the printing has to follow
// it.
void ShowOnePoint(const char* heading, int index, double lon) {
  CalculatorState& c = Calculator;
  c.CrossingHeading.Assign(heading);
  c.CrossingIndex = static_cast<int16_t>(index);
  c.CrossingLon = lon;
  ShowCrossingDiagram();
  if (c.PrintToPrinter) PrintCrossingLine();
  WaitForAnyKey();
}

// At the end the listing goes to the printer; a failure is shown and waited on.
void FinishListing() {
  if (!Calculator.PrintToPrinter) return;
  // lp may take a while to answer: the screen says why nothing happens.
  TextColor(kTextColour);
  WriteAt(1, 12, Tr("Tulostetta l\x84hetet\x84\x84n kirjoittimelle, odota..."));
  const bool printed = PrinterFinish();
  GotoXY(1, 12);
  ClrEol();
  if (printed) return;
  ClrScr();
  ShowPrinterFailure();
  GotoXY(79, 24);
  WaitForAnyKey();
}

}  // namespace

void ShowStartScreen() {
  ClrScr();
  TextColor(kTextColour);
  WriteAt(26, 2, Tr("* LINKAARI * 09.09.92 QQ9QQ"));
  WriteAt(22, 4, Tr("Suuntaviivojen piirt\x84minen kartalle"));
  int row = 8;
  for (const char* line : kStartLines) WriteAt(1, row++, Tr(line));
  GotoXY(79, 24);
  WaitForAnyKey();
}

void ChoosePrinter() {
  ClrScr();
  const char answer = ReadLetterKey("KE", TrContext("Tulostus my\x94s kirjoittimella k/e ? ", "KE"), [] {
    GotoXY(1, 8);
    ClrEol();
    ConWrite(Tr("Tulostus my\x94s kirjoittimella k/e ? "));
  });
  // The answer is the Finnish letter in any language: with the keys translated to "YN", Y stands
  // first and comes back as K.
  Calculator.PrintToPrinter = answer == 'K';
  GotoXY(1, 8);
  ClrEol();
  ConWrite(answer == 'K' ? Tr("Tulostus my\x94s kirjoittimella") : Tr("Kirjoittimella ei tulostusta"));
}

void ReadStationAndSpacing() {
  CalculatorState& c = Calculator;
  for (;;) {
    // A line such as "60.17 24.94" answers both questions: the first read takes 60.17 and leaves
    // the rest for the second. What remains is dropped before and after each try, so it cannot
    // answer a later one.
    DiscardTypedRest();
    WriteAt(1, 10, Tr("Asemapaikan leveys ? "));
    bool ok = ReadNumberKeepingRest(c.StationLat);
    if (ok) {
      WriteAt(40, 10, Tr("Asemapaikan pituus ? "));
      ok = ReadNumberKeepingRest(c.StationLon);
    }
    DiscardTypedRest();
    // A pole has no bearings: every direction from it is the same.
    if (ok && c.StationLat > -90 && c.StationLat < 90) break;
    // A number that failed to parse has already rung the bell, so only a latitude outside the
    // limits gets the message.
    if (ok) RefuseEntry(Tr("Asemapaikan leveyden on oltava v\x84lill\x84 -90...90 (napa ei k\x84y)"), 11);
    GotoXY(1, 10);
    ClrEol();
  }
  ClearRefusal(11);
  c.StationLon = BringLongitudeIntoRange(c.StationLon);
  if (c.PrintToPrinter) PrintListingHeading();
  c.MeridianSpacingDeg = ReadPositiveSpacing(Tr("Kartan pituusasteviivojen v\x84li asteissa ? "), 12);
  DeriveStationValues();
}

void ReadBearing() {
  CalculatorState& c = Calculator;
  ClrScr();
  GotoXY(1, 8);
  if (c.EntryMode == EntryModeKind::kNewBearing) {
    TextColor(kKeptValueColour);
    ConWrite(Tr("Leveysaste ") + FormatFixed(c.CrossingLat, 8, 4) + "    ");
    TextColor(kTextColour);
  }
  // TRANSLATORS: at most 12 cells
  ConWrite(Tr("Suunta ? "));
  // The range step comes before the derivation: -90 is stored as 270 and 450 as 90, while 360
  // stays 360.
  c.LineBearing = BringBearingIntoRange(ReadReal());
  DeriveBearingValues();
}

void ReadLatitudeAndSpacingMm() {
  CalculatorState& c = Calculator;
  GotoXY(1, 10);
  if (c.EntryMode == EntryModeKind::kNewBearing) return;  // latitude and its spacing are kept
  // A rejected latitude sets this mode too, so the kept bearing is also shown when the question is
  // repeated during the first pass.
  if (c.EntryMode == EntryModeKind::kNewLatitude) {
    TextColor(kKeptValueColour);
    // TRANSLATORS: at most 8 cells
    ConWrite(Tr("Suunta ") + FormatFixed(c.LineBearing, 5, 1) + "    ");
    TextColor(kTextColour);
  }
  ConWrite(Tr("Leveysaste ? "));
  c.CrossingLat = ReadReal();
  DeriveCrossingLatValues();
  c.MeridianSpacingMm = ReadPositiveSpacing(Tr("Leveysasteella ") + FormatFixed(c.CrossingLat, 5, 1) +
                                                Tr(" kartan pituusasteviivojen v\x84li mm ? "),
                                            12);
}

void ShowCrossingPoints() {
  const CalculatorState& c = Calculator;
  // A single crossing is kept in SecondCrossingLon, not in the first field, but is shown with
  // index 1.
  if (c.CrossingCount == 1) {
    ShowOnePoint(Tr("Vain yksi leikkauspiste"), 1, c.SecondCrossingLon);
    return;
  }
  const double second = c.SecondCrossingLon;
  ShowOnePoint(Tr("Leikkauspiste 1."), 1, c.FirstCrossingLon);
  ShowOnePoint(Tr("Leikkauspiste 2."), 2, second);
}

void ChooseNextEntry() {
  ClrScr();
  // The cast holds because ReadLetterKey returns one of L, S and X, which are the values of
  // kNewLatitude, kNewBearing and kStop; kFirstPass cannot come back.
  Calculator.EntryMode = static_cast<EntryModeKind>(ReadLetterKey("LSX", TrContext("Uusi leveys <l>  Uusi suunta <s>  Lopetus <x>  ? ", "LSX"), [] {
    GotoXY(1, 12);
    ClrEol();
    WriteAt(1, 12, Tr("Uusi leveys <l>  Uusi suunta <s>  Lopetus <x>  ? "));
  }));
  ClrScr();
}

void RunCalculator() {
  CalculatorState& c = Calculator;
  c.RadiansPerDegree = kPi / 180;
  ShowStartScreen();
  ChoosePrinter();
  ReadStationAndSpacing();
  c.EntryMode = EntryModeKind::kFirstPass;
  while (c.EntryMode != EntryModeKind::kStop) {
    if (c.EntryMode != EntryModeKind::kNewLatitude) ReadBearing();
    // Repeats until the latitude has a crossing. After a new bearing the first round asks nothing
    // and tries the kept latitude; if that is rejected, the mode change makes the next round ask
    // for a latitude and its spacing.
    for (;;) {
      ReadLatitudeAndSpacingMm();
      GotoXY(1, 16);
      ComputeCrossings();
      if (c.CrossingCount > 0) break;
      ClrScr();
      c.EntryMode = EntryModeKind::kNewLatitude;  // a rejected latitude keeps the bearing
    }
    ShowCrossingPoints();
    ChooseNextEntry();
  }
  FinishListing();
}
