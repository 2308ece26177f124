#include "palloke/places/position_entry.h"

#include <string>

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {
const char kFormQuestion[] = TrNoop("Desimaalilukuja <d> muotoa aaa.mmss <a> ? ");
// The form question's letters (the catalog needs its text as written here).
const char* FormLetters() { return TrContext("Desimaalilukuja <d> muotoa aaa.mmss <a> ? ", "DA"); }
const char kLatitudeQuestion[] = TrNoop("Leveys (pohj + etel  -) ? ");

// One coordinate as typed, in decimal degrees.
double ReadCoordinate(bool degMinSec) {
  const double typed = ReadReal();
  return degMinSec ? ParseDegMinSec(typed) : typed;
}

LatLonDeg EnterStationCoordinates() {
  ClrScr();
  const char form = ReadLetter("DA", FormLetters(), [] {
    GotoXY(1, 8);
    TextColor(kYellow);
    ClrEol();
    ConWrite(Tr(kFormQuestion));
  });
  ClrScr();
  GotoXY(1, 8);
  const bool degMinSec = form == 'A';
  ConWriteLn(degMinSec ? Tr("Anna sijainti muodossa aaa.mmss") : Tr("Anna sijainti desimaaliluvuin."));
  ConWriteLn();
  TextColor(kLightCyan);
  ConWrite(Tr(kLatitudeQuestion));
  const double lat = ReadCoordinate(degMinSec);
  ConWrite(Tr("Pituus (it\x84  + l\x84nsi -) ? "));
  const double lon = ReadCoordinate(degMinSec);
  return {lat, NormalizeLongitude(lon)};
}

LatLonDeg EnterTargetCoordinates() {
  const char form = ReadLetter("DA", FormLetters(), [] {
    ClearPromptRow1();
    WritePromptBuffered(std::string("  ") + Tr(kFormQuestion));
  });
  const bool degMinSec = form == 'A';
  if (degMinSec) {
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Anna sijainti muodossa aaa.mmss"));
  } else {
    ClearPromptRows231();
    WritePromptBuffered(Tr("  Anna sijainti desimaaliluvuin."));
  }
  WritePromptAt(3, State.PromptRow2, Tr(kLatitudeQuestion));
  const double lat = ReadCoordinate(degMinSec);
  WritePromptAt(3, State.PromptRow3, Tr("Pituus (ita  + lansi -) ? "));
  const double lon = ReadCoordinate(degMinSec);
  return {lat, NormalizeLongitude(lon)};
}
}  // namespace

ShortString<6> ReadLocator() {
  char typed[6];
  for (;;) {
    bool valid = true;
    ClearPromptRow1();
    WritePromptBuffered(Tr("locator  ? "));
    // Every key counts, each half of a function key too; a wrong one is
    // told only when all six are in.
    for (int i = 0; i < 6; ++i) {
      int key = ReadKey();
      if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
      typed[i] = static_cast<char>(key);
      WritePrompt(std::string(1, typed[i]));
      if (!LocatorKeyFits(i + 1, key)) valid = false;
    }
    if (!valid) ConWrite("\x07");
    ConWriteLn();
    if (valid) break;
  }
  ClearPromptRow1();
  ShortString<6> locator;
  locator.Assign(typed, 6);
  return locator;
}

LatLonDeg EnterCoordinates(CoordinateVariant variant) {
  return variant == StationCoordinates ? EnterStationCoordinates() : EnterTargetCoordinates();
}
