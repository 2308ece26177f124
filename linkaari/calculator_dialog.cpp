#include "linkaari/calculator_dialog.h"

#include <cmath>

#include "common/cp437.h"
#include "common/math_constants.h"
#include "common/number_format.h"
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
    "    Valitse kartalta ne leveysasteviivat, joille haluat ohjelman laskevan",
    "    kohdan, jonka kautta piirrettävä suuntaviiva kulkee.  Eräissä tapauk-",
    "    sissa suuntaviiva kulkee leveysviivan poikki kahdessa kohdassa.",
    "",
    "    Koska pituusasteviivojen välinen mitta on yleensä sama samalla leveys-",
    "    asteviivalla,  on edullista laskea kaikki halutut suunnat kullekin le-",
    "    veysasteelle sitä välillä vaihtamatta.",
    "",
    "    Leveysasteeksi voi valita muunkin kuin kartan leveysasteviivan leveys-",
    "    asteen. Tällaisen leveysasteviivan paikka on haettava kartalta. Ohjel-",
    "    ma ei pysty auttamaan sen hakemisessa.",
    "",
    "    Pohjoiset leveydet positiivisia, eteläiset negatiivisia",
    "    Itäiset   pituudet positiivisia, läntiset  negatiivisia",
    "    Suunnat (Az) 0...360  kiertosuunta: N-->E-->S--W-->N",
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
    if (spacing > 0) {
      ClearRefusal(row + 1);
      return spacing;
    }
    RefuseEntry(Cp437("Välin on oltava suurempi kuin 0"), row + 1);
    GotoXY(1, row);
    ClrEol();
  }
}

void ShowOnePoint(const char* heading, int index, double lon) {
  CalculatorState& c = Calculator;
  c.CrossingHeading.Assign(Cp437(heading).c_str());
  c.CrossingIndex = static_cast<int16_t>(index);
  c.CrossingLon = lon;
  ShowCrossingDiagram();
  if (c.PrintToPrinter) PrintCrossingLine();
  WaitForAnyKey();
}

// At the end the listing goes to the printer; a failure is shown and waited on.
void FinishListing() {
  if (!Calculator.PrintToPrinter || PrinterFinish()) return;
  TextColor(kTextColour);
  ClrScr();
  ShowPrinterFailure();
  GotoXY(79, 24);
  WaitForAnyKey();
}

}  // namespace

void ShowStartScreen() {
  ClrScr();
  TextColor(kTextColour);
  WriteAt(26, 2, Cp437("* LINKAARI * 09.09.92 QQ9QQ"));
  WriteAt(22, 4, Cp437("Suuntaviivojen piirtäminen kartalle"));
  int row = 8;
  for (const char* line : kStartLines) WriteAt(1, row++, Cp437(line));
  GotoXY(79, 24);
  WaitForAnyKey();
}

void ChoosePrinter() {
  ClrScr();
  const char answer = ReadLetterKey("KE", [] {
    GotoXY(1, 8);
    ClrEol();
    ConWrite(Cp437("Tulostus myös kirjoittimella k/e ? "));
  });
  Calculator.PrintToPrinter = answer == 'K';
  GotoXY(1, 8);
  ClrEol();
  ConWrite(Cp437(answer == 'K' ? "Tulostus myös kirjoittimella" : "Kirjoittimella ei tulostusta"));
}

void ReadStationAndSpacing() {
  CalculatorState& c = Calculator;
  for (;;) {
    DiscardTypedRest();
    WriteAt(1, 10, Cp437("Asemapaikan leveys ? "));
    bool ok = ReadNumberKeepingRest(c.StationLat);
    if (ok) {
      WriteAt(40, 10, Cp437("Asemapaikan pituus ? "));
      ok = ReadNumberKeepingRest(c.StationLon);
    }
    DiscardTypedRest();
    // A pole has no bearings: every direction from it is the same.
    if (ok && c.StationLat > -90 && c.StationLat < 90) break;
    if (ok) RefuseEntry(Cp437("Asemapaikan leveyden on oltava välillä -90...90 (napa ei käy)"), 11);
    GotoXY(1, 10);
    ClrEol();
  }
  ClearRefusal(11);
  c.StationLon = BringLongitudeIntoRange(c.StationLon);
  if (c.PrintToPrinter) PrintListingHeading();
  c.MeridianSpacingDeg = ReadPositiveSpacing(Cp437("Kartan pituusasteviivojen väli asteissa ? "), 12);
  DeriveStationValues();
}

void ReadBearing() {
  CalculatorState& c = Calculator;
  ClrScr();
  GotoXY(1, 8);
  if (c.EntryMode == EntryModeKind::kNewBearing) {
    TextColor(kKeptValueColour);
    ConWrite(Cp437("Leveysaste ") + FormatFixed(c.CrossingLat, 8, 4) + "    ");
    TextColor(kTextColour);
  }
  ConWrite(Cp437("Suunta ? "));
  c.LineBearing = BringBearingIntoRange(ReadReal());
  DeriveBearingValues();
}

void ReadLatitudeAndSpacingMm() {
  CalculatorState& c = Calculator;
  GotoXY(1, 10);
  if (c.EntryMode == EntryModeKind::kNewBearing) return;  // latitude and its spacing are kept
  if (c.EntryMode == EntryModeKind::kNewLatitude) {
    TextColor(kKeptValueColour);
    ConWrite(Cp437("Suunta ") + FormatFixed(c.LineBearing, 5, 1) + "    ");
    TextColor(kTextColour);
  }
  ConWrite(Cp437("Leveysaste ? "));
  c.CrossingLat = ReadReal();
  DeriveCrossingLatValues();
  c.MeridianSpacingMm = ReadPositiveSpacing(Cp437("Leveysasteella ") + FormatFixed(c.CrossingLat, 5, 1) +
                                                Cp437(" kartan pituusasteviivojen väli mm ? "),
                                            12);
}

void ShowCrossingPoints() {
  const CalculatorState& c = Calculator;
  if (c.CrossingCount == 1) {
    ShowOnePoint("Vain yksi leikkauspiste", 1, c.SecondCrossingLon);
    return;
  }
  const double second = c.SecondCrossingLon;
  ShowOnePoint("Leikkauspiste 1.", 1, c.FirstCrossingLon);
  ShowOnePoint("Leikkauspiste 2.", 2, second);
}

void ChooseNextEntry() {
  ClrScr();
  Calculator.EntryMode = static_cast<EntryModeKind>(ReadLetterKey("LSX", [] {
    GotoXY(1, 12);
    ClrEol();
    WriteAt(1, 12, Cp437("Uusi leveys <l>  Uusi suunta <s>  Lopetus <x>  ? "));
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
