#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palloke/places/target_search.h"
#include "palloke/program_state.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/palloke/places_screen_stops.h"
#include "tests/support/headless_fixture.h"

namespace {

struct Entry {
  int Index;
  const char* Name;
  double Lat;
  double Lon;
};

// The place table as if the file of `letter` were loaded.
void LoadTable(const char* letter, const std::vector<Entry>& entries) {
  ResetHeadlessPc();
  SetConstants();
  State.MapSegmentCount = 0;
  State.DataFileLetter = static_cast<PlaceFileKind>(letter[0]);
  State.PlaceLastIndex = (letter[0] == 'C') ? 855 : 250;
  for (int i = 0; i < kPlaceRecordCount; ++i) {
    State.PlaceNames[i].Clear();
    State.PlaceLats[i] = 0;
    State.PlaceLons[i] = 0;
  }
  for (const Entry& e : entries) {
    State.PlaceNames[e.Index].Assign(e.Name);
    State.PlaceLats[e.Index] = e.Lat;
    State.PlaceLons[e.Index] = e.Lon;
  }
}

}  // namespace

TEST(SearchPlaces, PrefixHitsNumberedAndTheChoiceBecomesTheTarget) {
  LoadTable("C", {{5, "OH", 61.38, 24.82}, {20, "OH0", 60.2, 200}, {30, "OJ0", 60.3, 19.1},
                  {854, "OH9", 66, 26}});
  const auto stops = RunInStages(SearchPlaces, {"", "oh{Enter}", "K", "21{Enter}"});
  ASSERT_EQ(3u, stops.size());
  EXPECT_EQ("  Tunnus tai tunnuksen alkuosa ?", stops[0].Row(14));
  EXPECT_EQ(Layout({{1, "  6 OH"}, {21, " 21 OH0"}, {41, "855 OH9"}}), stops[1].Row(10));
  EXPECT_EQ("  Joku naista  k/e ?", stops[1].Row(14));
  EXPECT_EQ("  Tunnuksen numero ?", stops[2].Row(14));
  EXPECT_STREQ("OH", State.SearchText.c_str());
  EXPECT_STREQ("OH0", State.TargetName.c_str());
  EXPECT_EQ(20, State.ChosenRecordIndex);
  EXPECT_EQ(20, State.TargetRecordIndex);
  EXPECT_EQ(0, State.SearchAbandoned);
  EXPECT_NEAR(-160.0, State.Target.LonDeg, 1e-12);  // wrapped once
  EXPECT_NEAR(60.2 / State.DegreesPerRadian, State.Target.LatRad, 1e-12);
  EXPECT_EQ(std::string(80, ' '), RowText(10));  // the text screen is cleared
}

TEST(SearchPlaces, NineHitsPageByPageThenNotFound) {
  std::vector<Entry> entries;
  for (int i = 0; i < 9; ++i) entries.push_back({100 + i, nullptr, 0, 0});
  const char* names[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
  for (int i = 0; i < 9; ++i) entries[i].Name = names[i];
  entries.push_back({120, "B1", 0, 0});
  LoadTable("U", entries);
  const auto stops = RunInStages(SearchPlaces, {"a{Enter}", "E", "E", "E"});
  ASSERT_EQ(3u, stops.size());
  EXPECT_EQ(Layout({{1, "101 A1"}, {21, "102 A2"}, {41, "103 A3"}, {61, "104 A4"}}),
            stops[0].Row(10));
  EXPECT_EQ(Layout({{1, "105 A5"}, {21, "106 A6"}, {41, "107 A7"}, {61, "108 A8"}}),
            stops[0].Row(12));
  EXPECT_EQ("  Joku naista  k/e ?", stops[0].Row(14));
  EXPECT_EQ("109 A9", stops[1].Row(10));
  EXPECT_EQ("", stops[1].Row(12));
  EXPECT_EQ("  Joku naista  k/e ?", stops[1].Row(14));
  EXPECT_EQ("", stops[2].Row(10));
  EXPECT_EQ("\"A\"  ei loytynyt. Uusi haku  k/e ?", stops[2].Row(14));
  EXPECT_EQ(1, State.SearchAbandoned);
}

TEST(SearchPlaces, SearchTextRules) {
  struct Case {
    const char* letter;
    const char* keys;
    const char* text;
  };
  const Case cases[] = {
      {"X", "new york{Enter}", "Newyork"},  // blank removed, only the first letter upper-cased
      {"U", "ua1 {Enter}", "UA1"},          // the blank before Enter goes too
      {"C", "{Enter}", ""},
      {"C", "w{F1}6{Enter}", "W6"},         // a function key is not text
      {"X", "abcdefghijklmnopq{Enter}", "Abcdefghijklm"},
      {"X", "anc{Bs}ch{Enter}", "Anch"},    // Backspace takes back the last key
      {"X", "a{Bs}b{Enter}", "B"},          // the first key again, upper-cased
      {"U", "{Bs}ua{Bs}{Bs}{Bs}r{Enter}", "R"},
      {"X", "abcdefghijklmnop{Bs}z{Enter}", "Abcdefghijklz"},  // keys past the room are not taken
  };
  for (const Case& c : cases) {
    LoadTable(c.letter, {});  // no hits: straight to the not-found question
    RunInStages(SearchPlaces, {std::string(c.keys) + "E"});
    EXPECT_STREQ(c.text, State.SearchText.c_str()) << c.keys;
  }
  // Blanks and case count on neither side: both spellings are found.
  LoadTable("X", {{0, "New York", 40.7, -74}, {1, "Newyork", 40.8, -74}});
  const auto stops = RunInStages(SearchPlaces, {"new york{Enter}", "K2{Enter}"});
  EXPECT_EQ(Layout({{1, "  1 New York"}, {21, "  2 Newyork"}}), stops[0].Row(10));
  EXPECT_STREQ("Newyork", State.TargetName.c_str());
  // The echo follows Backspace.
  LoadTable("X", {});
  const auto typing = RunInStages(SearchPlaces, {"anc{Bs}", "{Enter}E"});
  EXPECT_EQ("  Anna kohteen nimi tai vain sen alkuosa pienin kirjaimin ? An", typing[0].Row(14));
}

TEST(SearchPlaces, EnterListsEverythingAndUnlistedNumbersInRangeCount) {
  LoadTable("X", {{0, "Boston", 42.36, -71.06}, {2, "Chicago", 41.88, -87.63},
                  {3, "Denver", 39.74, -104.98}});
  // Enter alone lists all three; 0, an empty record (2) and a number past
  // the scan are refused with the bell; 1 was listed, 4 is taken too.
  const auto stops = RunInStages(SearchPlaces, {"{Enter}", "K", "0{Enter}2{Enter}252{Enter}", "4{Enter}"});
  ASSERT_EQ(3u, stops.size());
  EXPECT_EQ(Layout({{1, "  1 Boston"}, {21, "  3 Chicago"}, {41, "  4 Denver"}}), stops[0].Row(10));
  EXPECT_EQ("  Kohdepaikan numero ?", stops[1].Row(14));
  EXPECT_EQ(stops[1].Bells + 3, stops[2].Bells);
  EXPECT_STREQ("Denver", State.TargetName.c_str());
  EXPECT_EQ(3, State.ChosenRecordIndex);
  EXPECT_NEAR(-104.98, State.Target.LonDeg, 1e-9);

  // Declining the first page and choosing after the second: any record up
  // to the end of the scan can be chosen, also one not shown on this page.
  LoadTable("X", {{0, "Boston", 42.36, -71.06}, {2, "Chicago", 41.88, -87.63}});
  RunInStages(SearchPlaces, {"c{Enter}K1{Enter}"});
  EXPECT_STREQ("Boston", State.TargetName.c_str());
}

TEST(SearchPlaces, FromAWordInsideTheNamesWhenNoneBeginsWithIt) {
  const std::vector<Entry> places = {
      {3, "Vera Cruz", 19.2, -96.1}, {7, "Sao Paulo", -23.5, -46.6}, {9, "Santa Cruz", -17.8, -63.2}};
  LoadTable("X", places);
  const auto words = RunInStages(SearchPlaces, {"cruz{Enter}", "K10{Enter}"});
  EXPECT_EQ(Layout({{1, "  4 Vera Cruz"}, {21, " 10 Santa Cruz"}}), words[0].Row(10));
  EXPECT_STREQ("Santa Cruz", State.TargetName.c_str());
  // A name that begins with the key keeps the search to the starts.
  std::vector<Entry> withStart = places;
  withStart.push_back({11, "Cruzeiro", -22.6, -45});
  LoadTable("X", withStart);
  const auto start = RunInStages(SearchPlaces, {"cruz{Enter}", "K12{Enter}"});
  EXPECT_EQ(" 12 Cruzeiro", start[0].Row(10));
  EXPECT_STREQ("Cruzeiro", State.TargetName.c_str());
  // Call groups are calls: no words inside them.
  LoadTable("U", {{0, "UA3A-C", 55.7, 37.6}});
  const auto groups = RunInStages(SearchPlaces, {"a{Enter}", "E"});
  EXPECT_EQ("\"A\"  ei loytynyt. Uusi haku  k/e ?", groups[0].Row(14));
}

TEST(EnterTargetPosition, LocatorOrCoordinates) {
  LoadTable("C", {});
  State.ChosenRecordIndex = 7;
  const auto stops = RunInStages(EnterTargetPosition, {"", "KKP20LE"});
  EXPECT_EQ("  Kohdepaikka annetaan Maidenhead-locatorilla  k/e ?", stops[0].Row(10));
  EXPECT_TRUE(State.TargetName.Empty());
  EXPECT_EQ(0, State.ChosenRecordIndex);
  EXPECT_NEAR(60.1875, State.Target.LatDeg, 1e-9);
  EXPECT_NEAR(24.958333333, State.Target.LonDeg, 1e-6);

  LoadTable("C", {});
  RunInStages(EnterTargetPosition, {"ED95{Enter}200{Enter}"});
  EXPECT_STREQ("Valinta", State.TargetName.c_str());
  EXPECT_NEAR(95.0, State.Target.LatDeg, 1e-12);
  EXPECT_NEAR(-160.0, State.Target.LonDeg, 1e-12);

  LoadTable("C", {});
  RunInStages(EnterTargetPosition, {"ED10{Enter}600{Enter}"});
  EXPECT_NEAR(-120.0, State.Target.LonDeg, 1e-12);

  // A locator beyond the field letters is wrapped once as a target.
  LoadTable("C", {});
  RunInStages(EnterTargetPosition, {"KZZ99XX"});
  EXPECT_NEAR(339.958333 - 360, State.Target.LonDeg, 1e-5);
}
