/*
 * Sets the target from a typed locator or coordinates, or by a search through the loaded place
 * table. SearchPlaces repeats key, scan and question until a record is chosen or the user gives
 * up. Names are first matched from their start and, if that finds nothing, the table is gone
 * through again by later words and initials. The index p links the steps: ScanPlaces moves it on,
 * and the place where it stops limits the numbers ReadRecordChoice accepts.
 */
#include "palloke/places/target_search.h"

#include <string>

#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/places/position_entry.h"
#include "palloke/places/search_text.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

void EnterTargetPosition() {
  State.TargetName.Assign(Tr("Valinta"));
  State.ChosenRecordIndex = 0;
  const bool byLocator = AskYesNo(TrContext("  Kohdepaikka annetaan Maidenhead-locatorilla  k/e ? ", "KE"), [] {
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Kohdepaikka annetaan Maidenhead-locatorilla  k/e ? "));
  });
  double latDeg;
  double lonDeg;
  if (byLocator) {
    ClearPromptRow1();
    const LatLonDeg position = PositionOfLocator(ReadLocator().c_str());
    latDeg = position.LatDeg;
    lonDeg = position.LonDeg;
    State.TargetName.Clear();
  } else {
    // The entry stores the position wrapped once; it is wrapped here again
    // like every target, so 600 ends as -120.
    const LatLonDeg typed = EnterCoordinates(TargetCoordinates);
    latDeg = typed.LatDeg;
    lonDeg = typed.LonDeg;
  }
  State.Target = PositionAt(latDeg, NormalizeLongitude(lonDeg));
}

namespace {

const char* SearchPrompt(PlaceFileKind file) {
  if (file == PlaceFileKind::kDxccList) return Tr("Tunnus tai tunnuksen alkuosa ? ");
  if (file == PlaceFileKind::kCallGroups) return Tr("Kutsu tai kutsun alkuosa ? ");
  return Tr("Anna kohteen nimi tai vain sen alkuosa pienin kirjaimin ? ");
}

bool AskWhetherOneOfThese() {
  return AskYesNo(TrContext("  Joku naista  k/e ?  ", "KE"), [] {
    ClearPromptRow3();
    WritePromptBuffered(Tr("  Joku naista  k/e ?  "));
  });
}

// One pass over the table, with `p` the last record scanned. `callGroups`:
// the names are read in the call-group notation.
ScanOutcome ScanPlaces(int& p, bool callGroups, SearchReach reach) {
  bool anyHit = false;
  int shown = 0;
  int column = 0;
  int row = State.PromptRow1;
  do {
    // Moved on before use, so the caller passes -1 to begin at record 0. A pass begun at
    // PlaceLastIndex would step over the end test of the loop.
    ++p;
    const auto& name = State.PlaceNames[p];
    if (!name.Empty() && SearchTextFinds(name.Chars, name.Length, callGroups, reach)) {
      anyHit = true;
      // Four hits go on a row, at columns 1, 21, 41 and 61. Number, blank and name take at most 3
      // + 1 + 13 = 17 cells, so neighbours do not touch.
      GotoXY(20 * column + 1, row);
      WritePrompt(FormatInteger(p + 1, 3) + " " + std::string(name.Chars, name.Length));
      ++column;
      ++shown;
    }
    // Asks after each eighth hit, and at the last record for the rest: 11 hits are offered as 8
    // and then 3. If no hit follows a refused eight, shown is 0 at the end and no question comes.
    if (shown > 0 && (shown == 8 || p == State.PlaceLastIndex)) {
      if (AskWhetherOneOfThese()) return ScanOutcome::kChosen;
      ClearPromptRow3();
      ClearPromptRow2();
      ClearPromptRow1();
      shown = 0;
      column = 0;
      row = State.PromptRow1;
    }
    if (column == 4 && row == State.PromptRow1) {
      column = 0;
      row = State.PromptRow2;
    }
  } while (p != State.PlaceLastIndex);
  // anyHit outlasts the resetting of shown, so hits that were all refused give kNoneChosen, and
  // the caller does not start the word search.
  return anyHit ? ScanOutcome::kNoneChosen : ScanOutcome::kNoHits;
}

// The record number of the choice: within the scanned records and not an
// empty record, else the bell and the question again.
int ReadRecordChoice(const char* question, int p) {
  for (;;) {
    ClearPromptRow3();
    WritePromptBuffered(question);
    const int m = ReadInteger();
    // Takes any used record up to p, not just the hits on the screen: with p = 41, the numbers 1
    // to 42 except those of empty records. The range is tested before the table is indexed.
    if (m >= 1 && m <= p + 1 && !State.PlaceNames[m - 1].Empty()) return m;
    WritePrompt("\x07");
  }
}

}  // namespace

void SearchPlaces() {
  const PlaceFileKind file =
      State.DataFileLetter == PlaceFileKind::kNone ? PlaceFileKind::kDxccList : State.DataFileLetter;
  int p = -1;
  State.SearchAbandoned = 0;
  for (;;) {
    GotoXY(3, State.PromptRow3);
    WritePromptBuffered(SearchPrompt(file));
    ReadSearchText(file != PlaceFileKind::kPlaceNames);
    const bool callGroups = file == PlaceFileKind::kCallGroups;
    ScanOutcome outcome = ScanPlaces(p, callGroups, SearchReach::kFromStart);
    if (outcome == ScanOutcome::kNoHits) {
      p = -1;
      // For call groups this pass finds nothing, as SearchTextFinds answers false for them here.
      outcome = ScanPlaces(p, callGroups, SearchReach::kFromAnyWord);
    }
    if (outcome == ScanOutcome::kChosen) break;
    const bool again = AskNewSearchAfterMiss("  ");
    // The next scan has to begin at record 0 again, whether the last one ended in a miss or in
    // refused hits.
    p = -1;
    if (!again) {
      // Giving up returns before anything is taken, so the target and its name stay as they were.
      State.SearchAbandoned = 1;
      return;
    }
  }
  const char* question = file == PlaceFileKind::kDxccList ? Tr("  Tunnuksen numero ? ") : Tr("  Kohdepaikan numero ? ");
  const int m = ReadRecordChoice(question, p);
  const int k = m - 1;
  TakeChosenRecord(k, State.PlaceNames[k]);
  TakeFoundPlaceAsTarget(State.PlaceLats[k], State.PlaceLons[k]);
}
