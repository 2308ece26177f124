#include "palloke/places/position_entry.h"

#include <string>

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/geodesy/locator_text.h"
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

namespace {
char UpperCase(int key) { return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key); }

void AskForLocator() {
  ClearPromptRow1();
  WritePromptBuffered(Tr("locator  ? "));
}
}  // namespace

// Six characters are taken at the sixth, as they always were; a square
// (four characters) with Enter. Backspace takes back a key and its echo;
// keys that are no characters (function keys, Esc, Tab) are not echoed.
ShortString<6> ReadLocator() {
  std::string typed;
  AskForLocator();
  for (;;) {
    const int key = ReadKey();
    if (key == kKeyExtended) {  // a function or cursor key: its scan code is no character
      ReadKey();
      continue;
    }
    if (key == kKeyBackspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      WritePrompt("\b \b");
      continue;
    }
    if (key == kKeyEnter) {
      if (typed.size() == 4 && ReadLocatorText(typed, LocatorLetters::kAnyLetter).Valid) break;
      ConWrite("\x07");  // a square is four characters, a subsquare six
      continue;
    }
    if (key < ' ') continue;
    typed.push_back(UpperCase(key));
    WritePrompt(typed.substr(typed.size() - 1));
    if (typed.size() < 6) continue;
    // A wrong key is told when all six are in, and the entry starts again.
    if (ReadLocatorText(typed, LocatorLetters::kAnyLetter).Valid) break;
    ConWrite("\x07");
    ConWriteLn();
    typed.clear();
    AskForLocator();
  }
  // A square is given as its middle subsquare, the one it stands for.
  if (typed.size() == 4) typed += "MM";
  ConWriteLn();
  ClearPromptRow1();
  ShortString<6> locator;
  locator.Assign(typed.c_str(), typed.size());
  return locator;
}

LatLonDeg EnterCoordinates(CoordinateVariant variant) {
  return variant == StationCoordinates ? EnterStationCoordinates() : EnterTargetCoordinates();
}
