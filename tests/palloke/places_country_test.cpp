#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palloke/places/country_search.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/palloke/places_screen_stops.h"
#include "tests/palloke/places_test_files.h"
#include "tests/support/headless_fixture.h"

namespace {

// CALLAND.DTA of a few countries and the DXCC list in the place table.
void StartCountryCase() {
  ResetHeadlessPc();
  SetConstants();
  UseFreshDataFolder();
  // The search shows a record's number as its index plus one: OH0 at index 2 is listed as 3 and FH
  // at index 3 as 4. The empty second record keeps its number, which leaves a gap in the listing.
  WriteDataFile("CALLAND.DTA",
                CountryFileBytes({MakeCountry("OH", "Finland", "18", "15", ""),
                                  MakeCountry("", "", "", "", ""),
                                  MakeCountry("OH0", "Aland Islands", "18", "15", "EU-002"),
                                  MakeCountry("FH", "Mayotte", "53", "39", ""),
                                  MakeCountry("W6", "W6 / United States of America", "6", "3", ""),
                                  MakeCountry("K", "United States of America", "8", "5", "")}));
  State.MapSegmentCount = 1;  // the map is on the screen: no clearing
  State.DataFileLetter = PlaceFileKind::kDxccList;
  State.PlaceLastIndex = 855;
  for (int i = 0; i < 856; ++i) State.PlaceNames[i].Clear();
  // The indexes differ from those in CALLAND.DTA on purpose: OH0 is entry 1 here but record 2
  // there, so a join by index would give a wrong position. FH has no entry, which sets up the case
  // of a country without a place.
  const struct { int index; const char* name; double lat, lon; } places[] = {
      {0, "OH", 61.38, 24.82}, {1, "OH0", 60.2, 19.95}, {2, "K", 37.6, -91.87}, {3, "W6", 34.05, -118.24}};
  for (const auto& p : places) {
    State.PlaceNames[p.index].Assign(p.name);
    State.PlaceLats[p.index] = p.lat;
    State.PlaceLons[p.index] = p.lon;
  }
  State.CountryLine.Clear();
  State.QsoNote.Clear();
}

}  // namespace

TEST(SearchCountries, TwoHitsAPageAndTheChosenCountryWithItsPlace) {
  StartCountryCase();
  State.PromptRow1 = 1;
  State.PromptRow2 = 2;
  State.PromptRow3 = 3;
  const auto stops = RunInStages(SearchCountries, {"", "{Enter}", "E", "K", "3{Enter}"});
  ASSERT_EQ(4u, stops.size());
  EXPECT_EQ("  DXCC-maanimi tai sen alkuosa ?", stops[0].Row(3));
  EXPECT_EQ(Layout({{3, "  1   OH"}, {28, "Maa: Finland"}}), stops[1].Row(1));
  EXPECT_EQ(Layout({{3, "  3   OH0"}, {28, "Maa: Aland Islands"}}), stops[1].Row(2));
  EXPECT_EQ("  Joku naista  k/e ?", stops[1].Row(3));
  EXPECT_EQ(Layout({{3, "  4   FH"}, {28, "Maa: Mayotte"}}), stops[2].Row(1));
  EXPECT_EQ("  Maan numero ?", stops[3].Row(3));
  // Record 3 was on the first page: any scanned record can be chosen.
  EXPECT_STREQ("OH0", State.TargetName.c_str());
  EXPECT_STREQ("Aland Islands ITU: 18 CQ: 15", State.CountryLine.c_str());
  EXPECT_STREQ(" QSO EU-002", State.QsoNote.c_str());
  EXPECT_EQ(1, State.PlaceFound);
  EXPECT_EQ(2, State.ChosenRecordIndex);
  EXPECT_EQ(2, State.TargetRecordIndex);
  EXPECT_NEAR(19.95, State.Target.LonDeg, 1e-12);
}

TEST(SearchCountries, NameSearchRefusalsAndACountryWithoutAPlace) {
  StartCountryCase();
  // fin searches Fin: one hit (the last used record is at the end of the
  // file, so the question follows it); 2 is an empty record, 9 beyond.
  const auto stops = RunInStages(SearchCountries, {"fin{Enter}", "K", "2{Enter}9{Enter}1{Enter}"});
  ASSERT_EQ(2u, stops.size());
  EXPECT_EQ(Layout({{3, "  1   OH"}, {28, "Maa: Finland"}}), stops[0].Row(10));
  EXPECT_EQ("", stops[0].Row(12));
  EXPECT_STREQ("Fin", State.SearchText.c_str());
  // One bell for each refused number, 2 and 9; the accepted 1 adds none.
  EXPECT_EQ(2, BellCount() - stops[1].Bells);
  EXPECT_STREQ("Finland ITU: 18 CQ: 15", State.CountryLine.c_str());
  EXPECT_TRUE(State.QsoNote.Empty());

  StartCountryCase();
  // The first stage holds the whole search, so the single stop falls where the message about the
  // missing place waits for a key, and x then answers it.
  const auto missing = RunInStages(SearchCountries, {"may{Enter}K4{Enter}", "x"});
  ASSERT_EQ(1u, missing.size());
  EXPECT_EQ("  Maan nimea vastaavaa paikkatietoa ei loydy", missing[0].Row(12));
  // A missing place does not undo the choice: the target name and the country line are still
  // filled in.
  EXPECT_EQ(0, State.PlaceFound);
  EXPECT_STREQ("FH", State.TargetName.c_str());
  EXPECT_STREQ("Mayotte ITU: 53 CQ: 39", State.CountryLine.c_str());
  EXPECT_EQ(std::string(79, ' '), RowText(12).substr(0, 79));  // cleared after the key

  StartCountryCase();
  const auto none = RunInStages(SearchCountries, {"xyz{Enter}", "E"});
  EXPECT_EQ("\"Xyz\"   ei loytynyt. Uusi haku  k/e ?", none[0].Row(14));
  EXPECT_EQ(1, State.SearchAbandoned);
}

TEST(SearchCountries, EachCountryOnceByItsName) {
  StartCountryCase();
  // "United" finds the country, not the call-area record named by its prefix.
  const auto stops = RunInStages(SearchCountries, {"united{Enter}", "K6{Enter}"});
  // K is the sixth record. The W6 record also contains "United States of America", but its name
  // begins with "W6 / ", so a match from the start of the name passes it by.
  EXPECT_EQ(Layout({{3, "  6   K"}, {28, "Maa: United States of America"}}), stops[0].Row(10));
  EXPECT_EQ("", stops[0].Row(12));
  EXPECT_STREQ("K", State.TargetName.c_str());
}

TEST(LookUpCountryData, CountryLineOfAPrefixTarget) {
  StartCountryCase();
  State.DxccListChosen = 1;
  State.TargetSource = TargetSourceKind::kNameSearch;
  State.TargetName.Assign("W6");
  LookUpCountryData();
  EXPECT_STREQ("W6 / United States of America ITU: 6 CQ: 3", State.CountryLine.c_str());
  EXPECT_TRUE(State.QsoNote.Empty());

  StartCountryCase();
  State.DxccListChosen = 1;
  State.TargetSource = TargetSourceKind::kNameSearch;
  State.TargetName.Assign("ZZ9");
  // Time is read from the virtual clock, so the test can demand that the message is held for at
  // least 1500 ms without really waiting that long.
  const unsigned long long before = VirtualMs();
  LookUpCountryData();
  EXPECT_EQ("  Maakohtaiset tiedot puuttuvat.", RowText(12).substr(0, 32));
  EXPECT_GE(VirtualMs() - before, 1500u);
  EXPECT_TRUE(State.CountryLine.Empty());

  // A target from another source, or the country search itself: nothing.
  for (const TargetSourceKind source : {TargetSourceKind::kNameSearch, TargetSourceKind::kCountryName}) {
    StartCountryCase();
    State.DxccListChosen = source == TargetSourceKind::kNameSearch ? 0 : 1;
    State.TargetSource = source;
    State.TargetName.Assign("OH");
    LookUpCountryData();
    EXPECT_TRUE(State.CountryLine.Empty()) << static_cast<char>(source);
    // OH does have a country record, so an empty line here comes from the lookup being skipped;
    // the blank row shows that no message appeared either.
    EXPECT_EQ(std::string(80, ' '), RowText(12));
  }
}

TEST(SearchCountries, FromInsideANameWhenNoNameBeginsWithIt) {
  // "states" begins no name: the names with a word that begins with it, in
  // the file's order; "usa" the initials of the country's capitalised words.
  StartCountryCase();
  const auto words = RunInStages(SearchCountries, {"states{Enter}", "K6{Enter}"});
  EXPECT_EQ(Layout({{3, "  5   W6"}, {28, "Maa: W6 / United States of America"}}), words[0].Row(10));
  EXPECT_EQ(Layout({{3, "  6   K"}, {28, "Maa: United States of America"}}), words[0].Row(12));
  EXPECT_STREQ("K", State.TargetName.c_str());

  StartCountryCase();
  const auto initials = RunInStages(SearchCountries, {"usa{Enter}", "K6{Enter}"});
  EXPECT_EQ(Layout({{3, "  6   K"}, {28, "Maa: United States of America"}}), initials[0].Row(10));
  EXPECT_STREQ("K", State.TargetName.c_str());

  // A name that begins with the key keeps the search to the starts: "is"
  // would be inside "Aland Islands".
  StartCountryCase();
  WriteDataFile("CALLAND.DTA", CountryFileBytes({MakeCountry("OH0", "Aland Islands", "18", "15", ""),
                                                 MakeCountry("IS0", "Isle of Sardinia", "28", "15", "")}));
  const auto start = RunInStages(SearchCountries, {"is{Enter}", "K2{Enter}x"});
  EXPECT_EQ(Layout({{3, "  2   IS0"}, {28, "Maa: Isle of Sardinia"}}), start[0].Row(10));
  EXPECT_EQ("", start[0].Row(12));
}
