/*
 * Asks how the station is given and stores its position, name and source in State. SelectStation
 * takes one of two paths, a locator or the slots of QTH.DTA with typed coordinates as the
 * alternative, and each hands degrees back through its reference parameters. Only then does
 * PositionAt turn them into State.Station; StationName and StationSource are dealt with inside the
 * paths. In the file path the slots are listed first, because the listing fills the flags that
 * decide which numbers are accepted.
 */
#include "palloke/places/station_selection.h"

#include <cstdio>

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/dialog/fatal_exit.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/places/place_files.h"
#include "palloke/places/position_entry.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

constexpr int kStationSlots = 6;

void WritePosition(double latDeg, double lonDeg) {
  ConWrite(Tr("Leveysaste      "));
  ConWriteReal(latDeg, 8, 4);
  ConWriteLn();
  ConWrite(Tr("Pituusaste      "));
  ConWriteReal(lonDeg, 8, 4);
  ConWriteLn();
}

// The station by locator: shown as typed, the longitude not wrapped.
void StationByLocator(double& latDeg, double& lonDeg) {
  const ShortString<6> locator = ReadLocator();
  const LatLonDeg position = PositionOfLocator(locator.c_str());
  latDeg = position.LatDeg;
  lonDeg = position.LonDeg;
  State.StationName.Clear();
  State.StationSource = kStationFromLocator;
  ClrScr();
  GotoXY(1, 10);
  TextColor(kYellow);
  ConWrite(Tr("Asemapaikan locator: "));
  TextColor(kLightCyan);
  ConWriteLn(locator.c_str());
  ConWriteLn();
  TextColor(kYellow);
  WritePosition(latDeg, lonDeg);
  WaitForAnyKey();
  ClrScr();
}

// Lists the used slots of QTH.DTA by their record number; `listed` tells
// which numbers can be chosen.
void ListStations(std::FILE* file, bool listed[kStationSlots]) {
  for (int k = 0; k < kStationSlots; ++k) {
    StationRecord record;
    ReadStationRecord(file, k, record);
    // Set for each slot before the skip, so the caller's array, which starts uninitialised, is
    // complete afterwards.
    listed[k] = StationSlotUsed(record);
    if (!listed[k]) continue;
    ConWriteInt(k + 1);
    ConWrite(" ");
    TextColor(kLightCyan);
    ConWrite(std::string(record.Name.c_str(), record.Name.Length));
    ConWrite("   ");
    TextColor(kYellow);
  }
}

// The number of a listed station, or 0 for other coordinates. The number
// shown beside a station chooses it; an empty slot's number is asked again.
int ReadStationChoice(const bool listed[kStationSlots]) {
  for (;;) {
    GotoXY(1, 14);
    ClrEol();
    ConWrite(Tr("Valinta ? "));
    const int n = ReadInteger();
    // The range is tested before listed is indexed, so 7 is asked again without a read past the
    // array. With slots 0 and 2 used, the answers 0, 1 and 3 are accepted and 2 is asked again.
    if (n == 0 || (n >= 1 && n <= kStationSlots && listed[n - 1])) return n;
  }
}

void StationFromFileOrCoordinates(double& latDeg, double& lonDeg) {
  ClrScr();
  GotoXY(1, 7);
  ConWriteLn(Tr("Asemapaikkatiedosto  \"QTH.DTA\"  sis\x84lt\x84\x84 seuraavien vaihtoehtoisten"));
  ConWriteLn(Tr("asemapaikkojen tiedot:"));
  GotoXY(1, 10);
  std::FILE* file = OpenDataFile("QTH.DTA");
  if (!file) {
    // MissingFileExit reports from these two fields, so they are set first. It ends the program,
    // so file is not null further down.
    State.MissingFileName.Assign("QTH.DTA");
    State.MissingFileAdvice.Assign(Tr("PAIKAT.COM"));
    MissingFileExit();
  }
  bool listed[kStationSlots];
  ListStations(file, listed);
  GotoXY(1, 12);
  ConWrite(Tr("Valitse asemapaikan numero tai muu paikka <0> "));
  const int n = ReadStationChoice(listed);
  if (n >= 1) {
    // The number shown is one above the slot: choice 3 gives source 2 and reads slot 2.
    State.StationSource = static_cast<int16_t>(n - 1);
    StationRecord record;
    // The listing kept only the flags, so the chosen slot is read once more, before the file is
    // closed.
    ReadStationRecord(file, n - 1, record);
    std::fclose(file);
    State.StationName.Assign(record.Name);
    latDeg = record.Lat;
    lonDeg = record.Lon;
    ClrScr();
    GotoXY(1, 10);
    TextColor(kYellow);
    ConWrite(Tr("Asemapaikka: "));
    TextColor(kLightCyan);
    ConWriteLn(State.StationName.c_str());
    ConWriteLn();
    TextColor(kYellow);
    WritePosition(latDeg, lonDeg);
  } else {
    std::fclose(file);
    State.StationSource = kStationFromCoordinates;
    const LatLonDeg typed = EnterCoordinates(StationCoordinates);
    latDeg = typed.LatDeg;
    lonDeg = typed.LonDeg;
  }
  // Wraps the longitude of both branches, after a file station's degrees have been shown as
  // stored. The locator below is worked out from the wrapped value.
  lonDeg = NormalizeLongitude(lonDeg);
  ConWriteLn();
  TextColor(kYellow);
  ConWrite(Tr("locator: "));
  TextColor(kLightCyan);
  ConWrite(LocatorOf(latDeg, lonDeg).c_str());
  TextColor(kYellow);
  GotoXY(79, 24);
  WaitForAnyKey();
  ClrScr();
}

}  // namespace

void SelectStation() {
  ClrScr();
  const bool byLocator = AskYesNo(TrContext("Asemapaikka annetaan Maidenhead-locatorilla  k/e ? ", "KE"), [] {
    ClearPromptRow1();
    ConWrite(Tr("Asemapaikka annetaan Maidenhead-locatorilla  k/e ? "));
  });
  double latDeg = 0;
  double lonDeg = 0;
  if (byLocator) StationByLocator(latDeg, lonDeg);
  else StationFromFileOrCoordinates(latDeg, lonDeg);
  State.Station = PositionAt(latDeg, lonDeg);
}
