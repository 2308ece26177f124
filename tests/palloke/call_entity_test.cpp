/*
 * Checks EntityOfCall against the shipped data, then in a fresh folder that holds just what the
 * test writes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "palloke/places/call_entity.h"
#include "tests/palloke/places_test_files.h"

TEST(CallEntity, TheLongestPrefixOfTheShippedListWithItsCountry) {
  setenv("PALLOKE_DATA", SOURCE_DIR "/data", 1);
  struct Case {
    const char* call;
    const char* prefix;  // "" when none matches
    const char* country;
    double lat, lon;
  };
  // A slashed call is decided by its prefix part on either side: PJ4/K1ABC and K1ABC/PJ4/QRP both
  // give PJ4, while /P leaves OH2XYZ with OH. Lower case matches as upper does.
  const Case cases[] = {
      {"JA1XYZ", "JA1", "JA1 / Japan", 35.6895, 139.6917},
      {"JR1XYZ", "JR", "JR / Japan", 36.4, 138.38},
      {"VK2ABC", "VK2", "VK2 / Australia", -33.8678, 151.2073},
      {"vk2abc", "VK2", "VK2 / Australia", -33.8678, 151.2073},
      {"OH2XYZ/P", "OH", "Finland", 61.38, 24.82},
      {"PJ4/K1ABC", "PJ4", "Bonaire", 12.2, -68.25},
      {"K1ABC/PJ4/QRP", "PJ4", "Bonaire", 12.2, -68.25},
      {"OH0XX", "OH0", "Aland Islands", 60.13, 20.37},
      {"", "", "", 0, 0},
      {"?[2J", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    const CallEntity entity = EntityOfCall(c.call);
    EXPECT_EQ(c.prefix, entity.Prefix) << c.call;
    EXPECT_EQ(*c.prefix != 0, entity.Found) << c.call;
    // Rows without a prefix stop here, so their zero coordinates are never compared.
    if (!entity.Found) continue;
    EXPECT_NEAR(c.lat, entity.LatDeg, 1e-6) << c.call;
    EXPECT_NEAR(c.lon, entity.LonDeg, 1e-6) << c.call;
    ASSERT_TRUE(entity.HasCountry) << c.call;
    // Built from the stored length, so no terminator is relied on.
    EXPECT_EQ(c.country, std::string(entity.Country.CountryName.Chars, entity.Country.CountryName.Length));
  }
}

TEST(CallEntity, MissingOrShortFilesFindLess) {
  UseFreshDataFolder();
  EXPECT_FALSE(EntityOfCall("JA1XYZ").Found);
  // Both prefixes fit JA1XYZ, so the two-letter JA must win over J.
  WriteDataFile("QRAC.DTA", PlaceFileBytes({MakePlace("JA", 36.4, 138.38), MakePlace("J", 1, 2)}));
  const CallEntity entity = EntityOfCall("JA1XYZ");
  EXPECT_TRUE(entity.Found);
  EXPECT_EQ("JA", entity.Prefix);
  EXPECT_FALSE(entity.HasCountry);  // no CALLAND.DTA
}
