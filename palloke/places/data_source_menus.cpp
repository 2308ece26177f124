#include "palloke/places/data_source_menus.h"

#include <cassert>
#include <string>

#include "common/translation.h"
#include "palloke/places/country_search.h"
#include "palloke/places/place_files.h"
#include "palloke/places/target_search.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

// A menu's question on prompt row 3, asked again until one of its letters
// (`typed`: the question's letters in the user's language).
char AskMenuChoice(const char* letters, const char* typed, const char* question) {
  // The answer is compared with the characters of `letters` by the callers, whatever letters the
  // user's language shows.
  return ReadLetter(letters, typed, [question] {
    ClearPromptRow3();
    WritePromptBuffered(question);
  });
}

void LoadPlaceFileIfNew(const char* waitText, const char* chosenText) {
  // ChooseDataFile must have run before this. Choosing the same file twice in a row reads it once;
  // choosing another in between makes it load again, since the table was overwritten.
  if (State.DataFileLetter != State.LoadedFileLetter) {
    WritePromptBuffered(waitText);
    GotoXY(79, 24);
    LoadPlaceFile();
    // Recorded only after the load, so the letter describes what the table really holds.
    State.LoadedFileLetter = State.DataFileLetter;
  } else {
    WritePromptBuffered(chosenText);
  }
}

void ChooseDataFile(PlaceFileKind file) {
  assert(file != PlaceFileKind::kNone);
  State.DataFileLetter = file;
  // The enumerator's value is itself a character and becomes the fourth letter of the file name,
  // which is why kNone is ruled out above.
  State.DataFileName.Assign((std::string("QRA") + static_cast<char>(file) + ".DTA").c_str());
}

// The DXCC list, searched by country name or by prefix.
void ChooseDxccSearch() {
  ChooseDataFile(PlaceFileKind::kDxccList);
  State.DxccListChosen = 1;
  LoadPlaceFileIfNew(Tr("  Odota - DXCC-maaluettelo luetaan."), Tr("  DXCC-maaluettelo valittu"));
  const bool byName = ReadLetter("KE", TrContext("  Haku DXCC-maan nimen perusteella k/e ? ", "KE"), [] {
    ClearPromptRow2();
    WritePromptBuffered(Tr("  Haku DXCC-maan nimen perusteella k/e ? "));
  }) == 'K';
  ClearPromptRow2();
  // Both ways need the list loaded above: the prefix search reads it directly, and the country
  // search looks up the chosen prefix in it.
  State.TargetSource = byName ? TargetSourceKind::kCountryName : TargetSourceKind::kNameSearch;
}

// Place names, call groups, or a typed position.
void ChooseOtherSource() {
  State.DxccListChosen = 0;
  WritePromptAt(3, State.PromptRow1, Tr("Kohteet USA, Canada, IVY <X>  Kutsut IVY <U>"));
  WritePromptAt(3, State.PromptRow2, Tr("Kohde locatorilla tai koordinaateilla    <L>"));
  const char letter = AskMenuChoice("XUL", TrContext("  Valinta  X  U tai  L ? ", "XUL"), Tr("  Valinta  X  U tai  L ? "));
  ClearPromptRows231();
  if (letter == 'L') {
    // A typed position needs no place file, so the table and LoadedFileLetter stay as they were
    // and a later choice may still reuse them.
    State.TargetSource = TargetSourceKind::kPosition;
    return;
  }
  if (letter == 'X') {
    ChooseDataFile(PlaceFileKind::kPlaceNames);
    LoadPlaceFileIfNew(Tr("  Odota - Kohdenimet USA, Canada ja IVY luetaan."),
                       Tr("  Kohdenimet USA, Canada ja IVY valittu"));
    WritePromptAt(3, State.PromptRow2, Tr("Haku kohteen nimella <N>"));
  } else {
    ChooseDataFile(PlaceFileKind::kCallGroups);
    LoadPlaceFileIfNew(Tr("  Odota - Kutsuryhmat IVY luetaan."), Tr("  Kutsuryhmat IVY valittu"));
    ClearPromptRow1();
    WritePromptBuffered(Tr("  Haku kutsuryhman perusteella <N>"));
    WritePromptAt(3, State.PromptRow2, Tr("x on joku numeroista 0...9 kutsuissa UBxA.. -  UTxU.."));
  }
  // Place names and call groups share one search; only the loaded file and the prompts differ.
  State.TargetSource = TargetSourceKind::kNameSearch;
}

// The first menu: the DXCC list (C) or the other sources (M).
void ChooseDataSource() {
  ClearPromptRows231();
  State.TargetSource = TargetSourceKind::kNotChosen;
  WritePromptAt(1, State.PromptRow1, Tr("  DXCC-prefixit ja DXCC-maaluettelo                 <C>"));
  // The follow screen on the same row: there are only three prompt rows.
  // TRANSLATORS: at most 24 cells, from column 56 of the row
  WritePromptAt(56, State.PromptRow1, Tr("   WSJT-X, JTDX <W>"));
  WritePromptAt(3, State.PromptRow2, Tr("Tiedot USA, Canada, IVY - locatori - Koordinaatit <M>"));
  const char source =
      AskMenuChoice("CMW", TrContext("  Valinta  C, M tai W  ? ", "CMW"), Tr("  Valinta  C, M tai W  ? "));
  ClearPromptRows231();
  if (source == 'C') ChooseDxccSearch();
  else if (source == 'W') State.TargetSource = TargetSourceKind::kFollow;
  else ChooseOtherSource();
}

}  // namespace

bool ChooseTargetFromData() {
  ChooseDataSource();
  ClearPromptRows231();
  switch (State.TargetSource) {
    case TargetSourceKind::kCountryName:
      SearchCountries();
      return State.PlaceFound != 0 && State.SearchAbandoned != 1;
    case TargetSourceKind::kNameSearch:
      SearchPlaces();
      return State.SearchAbandoned != 1;
    case TargetSourceKind::kFollow:  // the follow screen comes once the map is shown
      State.DxccListChosen = 0;
      return true;
    default:
      EnterTargetPosition();
      return true;
  }
}
