#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palloke/places/search_match.h"

namespace {

struct MatchCase {
  const char* Name;
  const char* Key;
  bool Hit;
};

}  // namespace

TEST(SearchMatch, NamesAndPrefixesIgnoreBlanksAndCaseBothWays) {
  // A hit needs either text to begin the other once blanks and case are set aside. OH begins
  // OH2XYZ and so matches, while OH0 and OH2XYZ part at the third character.
  const MatchCase cases[] = {
      {"New York City", "Newyork", true},  // the key as the search keeps it
      {"New York City", "NEWYORK", true},
      {"New York City", "new york", true},
      {"Los Angeles", "Losangeles", true},
      {"United States", "Unitedstates", true},
      {"Finland", "FIN", true},
      {"Finland", "Fin", true},
      {"OH", "OH2XYZ", true},  // a whole call finds its prefix
      {"OH0", "OH2XYZ", false},
      {"3D2/c", "3D2/C", true},
      {"3D2", "3D2/C", true},
      {"3D2/r", "3D2/C", false},
      {"J\x84rvenp\x84\x84", "J\x8ERVENP\x8E\x8E", true},  // ä and Ä
      {"Boston", "", true},                                // an empty key lists every name
      {"   ", "", true},
      {"   ", "OH", false},  // a blank name begins no key
      {"Boston", "Bostonian", true},
      {"Boston", "Bx", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Hit, NameMatchesKey(c.Name, c.Key)) << c.Name << " / " << c.Key;
}

TEST(SearchMatch, FromTheStartOfALaterWordOrTheInitials) {
  const MatchCase cases[] = {
      {"ZL1 / New Zealand", "zealand", true},
      {"ZL1 / New Zealand", "Newzea", true},   // blanks count on neither side, over words too
      {"ZL1 / New Zealand", "ealand", false},  // inside a word
      {"ZL1 / New Zealand", "ZL1", false},     // the first word is the first try's
      {"United States of America", "USA", true},
      {"United States of America", "us", true},
      {"United States of America", "america", true},
      {"United States of America", "UAS", false},
      {"Bosnia-Herzegovina", "herz", true},
      {"St. Kitts (Nevis)", "nevis", true},
      {"J\x84rvenp\x84\x84 \x8Eht\x84ri", "\x84ht", true},  // ä and Ä
      {"New Zealand", "", false},
      {"New Zealand", "ZealandX", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Hit, NameWordMatchesKey(c.Name, c.Key)) << c.Name << " / " << c.Key;
}

TEST(SearchMatch, CallGroupNotation) {
  // Letters after the digit or # each make one member, and a dash fills in the letters between its
  // neighbours: ABDF-JLM gives A, B, D, then F to J, then L and M. A name that does not fit, such
  // as the backward range C-A, comes back whole in upper case.
  const struct {
    const char* Name;
    std::vector<std::string> Members;
  } cases[] = {
      {"UA3A-C", {"UA3A", "UA3B", "UA3C"}},
      {"UA1ABDF-JLM", {"UA1A", "UA1B", "UA1D", "UA1F", "UA1G", "UA1H", "UA1I", "UA1J", "UA1L", "UA1M"}},
      {"UR#E", {"UR#E"}},
      {"UA6F-HT", {"UA6F", "UA6G", "UA6H", "UA6T"}},
      {"4L#Q-S", {"4L#Q", "4L#R", "4L#S"}},
      {"UA2FK", {"UA2F", "UA2K"}},
      {"UU9", {"UU9"}},
      {"4J2", {"4J2"}},
      {"ua3a-c", {"UA3A", "UA3B", "UA3C"}},
      // Not the notation: the name stands for itself.
      {"UA3C-A", {"UA3C-A"}},
      {"UA3A-", {"UA3A-"}},
      {"3D2/C", {"3D2/C"}},
      {"Boston", {"BOSTON"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Members, CallGroupMembers(c.Name)) << c.Name;
}

TEST(SearchMatch, CallsFindTheirGroups) {
  // A # stands for one digit: UR5EAA fits UR#E, UR5FAA fails on the letter after the digit, and
  // URX fails because X is no digit. A key that stops early, such as UR5, still matches.
  const MatchCase cases[] = {
      {"UA3A-C", "UA3ABC", true},       {"UA3A-C", "UA3B", true},       {"UA3A-C", "UA3D", false},
      {"UA3A-C", "UA3", true},    // the beginning of a call, as before
      {"UA3A-C", "UA3A-", true},  // the name as written, as before
      {"UR#E", "UR5EAA", true},         {"UR#E", "UR5", true},          {"UR#E", "UR#E", true},
      {"UR#E", "UR5FAA", false},        {"UR#E", "URX", false},         {"UA1ABDF-JLM", "UA1HZZ", true},
      {"UA1ABDF-JLM", "UA1KZZ", false}, {"4L#A-NPTUYZ", "4L4O", false}, {"4L#A-NPTUYZ", "4L4P", true},
      {"UU9", "UU9JWM", true},          {"UU9", "UU8", false},          {"UA2FK", "ua2kaa", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Hit, CallGroupMatchesKey(c.Name, c.Key)) << c.Name << " / " << c.Key;
}
