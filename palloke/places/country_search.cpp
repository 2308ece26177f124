/*
 * Searches the country file by name and uses the chosen prefix to find the position in the place
 * table. A search tries the start of the names and, when that has no hits, any word in them; hits
 * are shown in pairs, and after a yes the user types a record number. The scans end at
 * State.PlaceLastIndex, so the place file must be loaded first, as the menus do. A target picked
 * by prefix gets its country line from LookUpCountryData instead.
 */
#include "palloke/places/country_search.h"

#include <cstdio>
#include <string>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/places/place_files.h"
#include "palloke/places/search_text.h"
#include "palloke/program_state.h"
#include "palloke/dialog/fatal_exit.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

constexpr char kCountryFile[] = "CALLAND.DTA";

std::FILE* OpenCountryFile() {
  std::FILE* file = OpenDataFile(kCountryFile);
  if (!file) PlaceFileMissingExit(kCountryFile);
  return file;
}

template <int N>
std::string Text(const ShortString<N>& text) {
  return std::string(text.Chars, text.Length);
}

// One pass over the records, with `p` the last record scanned.
ScanOutcome ScanCountries(std::FILE* file, int& p, SearchReach reach) {
  bool anyHit = false;
  int shown = 0;
  int row = State.PromptRow1;
  // p is raised before the read, so a full scan must start with p at -1. After a yes it stays at
  // the last record read, which bounds the number the user may type.
  do {
    ++p;
    CountryRecord record;
    ReadCountryRecord(file, p, record);
    if (CountryRecordUsed(record) &&
        SearchTextFinds(record.CountryName.Chars, record.CountryName.Length, false, reach)) {
      anyHit = true;
      if (shown == 0 && row == State.PromptRow1) {
        ClearPromptRow2();
        ClearPromptRow1();
      }
      GotoXY(3, row);
      WritePrompt(FormatInteger(p + 1, 3) + "   " + Text(record.Prefix));
      GotoXY(28, row);
      // TRANSLATORS: at most 10 cells
      WritePrompt(Tr("Maa: ") + Text(record.CountryName));
      ++shown;
    }
    // Asks after two hits, or at the last record when one hit is still waiting: of three hits in
    // all, the third is asked about alone.
    if (shown > 0 && (shown == 2 || p == State.PlaceLastIndex)) {
      const bool yes = AskYesNo(TrContext("  Joku naista  k/e ?  ", "KE"), [] {
        ClearPromptRow3();
        WritePromptBuffered(Tr("  Joku naista  k/e ?  "));
      });
      if (yes) return ScanOutcome::kChosen;
      ClearPromptRow2();
      ClearPromptRow3();
      ClearPromptRow1();
      shown = 0;
      row = State.PromptRow1;
    }
    // The first hit of a pair sends the next one to row 2. After a no, shown is 0 and row 1 is
    // used again.
    if (shown == 1 && row == State.PromptRow1) row = State.PromptRow2;
  } while (p != State.PlaceLastIndex);
  return anyHit ? ScanOutcome::kNoneChosen : ScanOutcome::kNoHits;
}

// The record number of the choice: within the scanned records and a used
// record, else the bell and the question again.
int ReadCountryChoice(std::FILE* file, int p, CountryRecord& record) {
  for (;;) {
    ClearPromptRow3();
    WritePromptBuffered(Tr("  Maan numero ? "));
    const int m = ReadInteger();
    // The numbers on the screen are one above the record index: with p at 41, 1 to 42 are in range
    // and 42 reads record 41.
    if (m >= 1 && m <= p + 1) {
      ReadCountryRecord(file, m - 1, record);
      if (CountryRecordUsed(record)) return m;
    }
    WritePrompt("\x07");
  }
}

}  // namespace

void SearchCountries() {
  int p = -1;
  State.SearchAbandoned = 0;
  std::FILE* file = nullptr;
  for (;;) {
    GotoXY(3, State.PromptRow3);
    WritePromptBuffered(Tr("DXCC-maanimi tai sen alkuosa ? "));
    ReadSearchText(false);
    ClearPromptRow3();
    WritePromptBuffered(Tr("  Haetaan maan nimea avaimella \"") + std::string(State.SearchText.c_str()) +
                        Tr("\" ...QRX"));
    // Opened once and kept for repeated searches; both ways out of the loop lead to a close.
    if (!file) file = OpenCountryFile();
    ScanOutcome outcome = ScanCountries(file, p, SearchReach::kFromStart);
    if (outcome == ScanOutcome::kNoHits) {
      // A scan without hits leaves p at the last index. Without this reset the next scan would
      // step past it and miss its end test.
      p = -1;
      outcome = ScanCountries(file, p, SearchReach::kFromAnyWord);
    }
    if (outcome == ScanOutcome::kChosen) break;
    const bool again = AskNewSearchAfterMiss("   ");
    p = -1;
    if (!again) {
      std::fclose(file);
      State.SearchAbandoned = 1;
      return;
    }
  }
  CountryRecord record;
  const int m = ReadCountryChoice(file, p, record);
  std::fclose(file);
  TakeChosenRecord(m - 1, record.Prefix);
  TakeCountryData(record);

  // The position comes from the first place table entry whose name is the target name.
  for (int j = 0; j <= State.PlaceLastIndex; ++j) {
    if (State.PlaceNames[j].Length == State.TargetName.Length &&
        State.PlaceNames[j].Equals(State.TargetName.c_str())) {
      State.PlaceFound = 1;
      TakeFoundPlaceAsTarget(State.PlaceLats[j], State.PlaceLons[j]);
      return;
    }
  }
  State.PlaceFound = 0;
  ClearPromptRow1();
  ClearPromptRow3();
  ClearPromptRow2();
  WritePrompt("\x07");
  WritePromptBuffered(Tr("  Maan nimea vastaavaa paikkatietoa ei loydy"));
  ReadUpperKey();
  ClearPromptRow2();
}

void TakeCountryData(const CountryRecord& record) {
  State.CountryLine.Assign(
      (Text(record.CountryName) + " ITU: " + Text(record.ItuZone) + " CQ: " + Text(record.CqZone)).c_str());
  if (!record.QsoText.Empty()) State.QsoNote.Assign((" QSO " + Text(record.QsoText)).c_str());
}

void LookUpCountryData() {
  // A target found by country name already had its country data taken in SearchCountries.
  if (State.DxccListChosen != 1 || State.TargetSource == TargetSourceKind::kCountryName) return;
  ClearPromptRow2();
  WritePromptBuffered(Tr("  Haetaan maakohtaisia tietoja ...QRX"));
  std::FILE* file = OpenCountryFile();
  // Records are read until the prefix matches or the file ends; a short
  // file simply ends the search.
  uint8_t bytes[kCountryRecordSize];
  // ReadRecordBytes is called directly because its result ends the loop at the end of the file;
  // ReadCountryRecord does not pass that result on.
  for (long index = 0; ReadRecordBytes(file, index, kCountryRecordSize, bytes); ++index) {
    CountryRecord record;
    DecodeCountryRecord(bytes, record);
    if (record.Prefix.Length == State.TargetName.Length &&
        record.Prefix.Equals(State.TargetName.c_str())) {
      ClearPromptRow2();
      TakeCountryData(record);
      std::fclose(file);
      return;
    }
  }
  ClearPromptRow2();
  WritePromptBuffered(Tr("  Maakohtaiset tiedot puuttuvat."));
  Delay(1500);
  std::fclose(file);
}
