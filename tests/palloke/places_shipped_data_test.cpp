/*
 * Checks the data files in the source tree against the rules that the searches rely on: record
 * counts, prefixes shared by places and countries, unique country names, plausible zones and
 * positions, and names that can be typed. Helpers read whole files into vectors through the
 * program's own record readers, and each test then looks for entries that break a rule. Nothing is
 * written, and the tests share no state but PALLOKE_DATA, which is set to the same folder each
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "palloke/places/place_files.h"
#include "palloke/places/search_match.h"

namespace {

// Returns -1 for a file that cannot be opened, which equals none of the expected sizes, so a
// missing file fails the comparison.
long FileSize(const char* name) {
  std::FILE* file = OpenDataFile(name);
  if (!file) return -1;
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fclose(file);
  return size;
}

// An empty vector means that the file did not open. A file that is merely short still gives count
// records, the missing ones being empty, which is why sizes and used records are checked
// separately.
std::vector<PlaceRecord> ReadPlaces(const char* name, int count) {
  setenv("PALLOKE_DATA", SOURCE_DIR "/data", 1);
  std::vector<PlaceRecord> records(static_cast<size_t>(count));
  std::FILE* file = OpenDataFile(name);
  if (!file) return {};
  for (int i = 0; i < count; ++i) ReadPlaceRecord(file, i, records[i]);
  std::fclose(file);
  return records;
}

std::vector<CountryRecord> ReadCountries() {
  setenv("PALLOKE_DATA", SOURCE_DIR "/data", 1);
  std::vector<CountryRecord> records(856);
  std::FILE* file = OpenDataFile("CALLAND.DTA");
  if (!file) return {};
  for (int i = 0; i < 856; ++i) ReadCountryRecord(file, i, records[i]);
  std::fclose(file);
  return records;
}

std::string Name(const PlaceRecord& r) { return std::string(r.Name.Chars, r.Name.Length); }
std::string Prefix(const CountryRecord& r) { return std::string(r.Prefix.Chars, r.Prefix.Length); }
std::string Country(const CountryRecord& r) {
  return std::string(r.CountryName.Chars, r.CountryName.Length);
}

}  // namespace

TEST(ShippedData, RecordCounts) {
  // Set here because FileSize, unlike the two readers, does not choose the folder itself.
  setenv("PALLOKE_DATA", SOURCE_DIR "/data", 1);
  EXPECT_EQ(856L * kPlaceRecordSize, FileSize("QRAC.DTA"));
  EXPECT_EQ(856L * kCountryRecordSize, FileSize("CALLAND.DTA"));
  EXPECT_EQ(251L * kPlaceRecordSize, FileSize("QRAX.DTA"));
  EXPECT_EQ(251L * kPlaceRecordSize, FileSize("QRAU.DTA"));
  EXPECT_EQ(6L * kStationRecordSize, FileSize("QTH.DTA"));
  int used = 0;
  for (const auto& r : ReadPlaces("QRAC.DTA", 856)) used += PlaceRecordUsed(r);
  EXPECT_EQ(856, used);
  used = 0;
  for (const auto& r : ReadPlaces("QRAX.DTA", 251)) used += PlaceRecordUsed(r);
  EXPECT_EQ(251, used);
  used = 0;
  for (const auto& r : ReadPlaces("QRAU.DTA", 251)) used += PlaceRecordUsed(r);
  // QRAU.DTA may contain unused records, so there is just a lower limit, whereas the other lists
  // must be full.
  EXPECT_GE(used, 170);
  used = 0;
  for (const auto& r : ReadCountries()) used += CountryRecordUsed(r);
  EXPECT_EQ(856, used);
}

TEST(ShippedData, PrefixesAndCountriesJoinBothWays) {
  const auto places = ReadPlaces("QRAC.DTA", 856);
  const auto countries = ReadCountries();
  ASSERT_EQ(856u, places.size());
  ASSERT_EQ(856u, countries.size());
  std::map<std::string, int> names, prefixes;
  for (const auto& p : places) ++names[Name(p)];
  for (const auto& c : countries) ++prefixes[Prefix(c)];
  for (const auto& [name, count] : names) {
    // The loop below searches by name, so a name occurring twice would leave it open which
    // position belongs to the prefix.
    EXPECT_EQ(1, count) << name;
    EXPECT_EQ(1u, prefixes.count(name)) << name << " has no country record";
    // The place table keeps 13 characters of a name; a longer one would be cut on loading and no
    // longer equal its prefix in CALLAND.DTA.
    EXPECT_LE(name.size(), 13u) << name;
  }
  // Together with the loop above this also rules out repeated prefixes: 856 different names, each
  // found among 856 country records, leave no room for a duplicate.
  for (const auto& [prefix, count] : prefixes) EXPECT_EQ(1u, names.count(prefix)) << prefix;
}

TEST(ShippedData, EachCountryFoundOnceByItsName) {
  const auto countries = ReadCountries();
  ASSERT_EQ(856u, countries.size());
  int primaries = 0;
  for (const auto& c : countries) {
    const std::string name = Country(c);
    if (name.find(" / ") != std::string::npos) {
      // Call areas and aliases are named by their prefix first.
      EXPECT_EQ(0u, name.find(Prefix(c) + " / ")) << name;
      continue;
    }
    ++primaries;
    // The search turns the first typed letter into a capital, so stored names should begin with
    // one. An empty name fails here too, as its first character reads as zero. The cast is needed
    // because isupper is undefined for negative values.
    ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    // What the search can be given: the name up to its first blank, at
    // most 13 characters (blanks are removed from the typed key).
    const std::string key = name.substr(0, std::min(name.find(' '), size_t{13}));
    int same = 0;
    for (const auto& other : countries) {
      const std::string hit = Country(other);
      if (hit.compare(0, key.size(), key) != 0) continue;
      EXPECT_EQ(std::string::npos, hit.find(" / ")) << key << " lists " << hit;
      // Other countries may share the key, as with several names beginning "United"; what must not
      // happen is the same full name being listed twice.
      same += hit == name;
    }
    EXPECT_EQ(1, same) << name;
  }
  // Guards against the loop passing merely because nearly all records were skipped as call areas.
  EXPECT_GE(primaries, 340);
}

TEST(ShippedData, ZonesInRange) {
  for (const auto& c : ReadCountries()) {
    // atoi gives 0 for text that does not start with a number, which lies below both ranges, so an
    // empty zone fails as well.
    const int itu = std::atoi(c.ItuZone.c_str());
    const int cq = std::atoi(c.CqZone.c_str());
    EXPECT_TRUE(itu >= 1 && itu <= 90) << Prefix(c) << " ITU " << c.ItuZone.c_str();
    EXPECT_TRUE(cq >= 1 && cq <= 40) << Prefix(c) << " CQ " << c.CqZone.c_str();
  }
}

TEST(ShippedData, KnownPositionsEastPositive) {
  std::map<std::string, PlaceRecord> byName;
  for (const auto& p : ReadPlaces("QRAC.DTA", 856)) byName[Name(p)] = p;
  struct Box {
    const char* prefix;
    double latMin, latMax, lonMin, lonMax;
  };
  // The boxes lie on both sides of the zero meridian, so a reversed sign fails: W6 must be between
  // -124.5 and -114, VK between 113 and 154.
  const Box boxes[] = {
      {"OH", 58.5, 63.5, 21.0, 29.0},     // Finland
      {"W6", 32.5, 42.0, -124.5, -114.0}, // California
      {"W1", 41.0, 47.5, -73.8, -66.9},   // New England
      {"VK", -44.0, -10.0, 113.0, 154.0}, // Australia
      {"VK6", -35.5, -13.5, 113.0, 129.0},
      {"JA1", 34.5, 37.0, 138.5, 141.0},
      {"UA0", 42.0, 72.0, 100.0, 180.0},
  };
  for (const Box& b : boxes) {
    // Has to come before the lookup, because operator[] would quietly insert an empty record for
    // an unknown prefix.
    ASSERT_EQ(1u, byName.count(b.prefix)) << b.prefix;
    const PlaceRecord& p = byName[b.prefix];
    EXPECT_TRUE(p.Lat >= b.latMin && p.Lat <= b.latMax) << b.prefix << " lat " << p.Lat;
    EXPECT_TRUE(p.Lon >= b.lonMin && p.Lon <= b.lonMax) << b.prefix << " lon " << p.Lon;
  }
}

TEST(ShippedData, PlaceNamesAndCallGroupsSearchable) {
  for (const auto& p : ReadPlaces("QRAX.DTA", 251)) {
    const std::string name = Name(p);
    EXPECT_LE(name.size(), 13u) << name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    EXPECT_TRUE(p.Lon < -50 || p.Lon > 19) << name << " " << p.Lon;  // North America or the CIS
    EXPECT_TRUE(p.Lat > 18 && p.Lat < 80) << name << " " << p.Lat;
  }
  int district3 = 0;
  for (const auto& p : ReadPlaces("QRAU.DTA", 251)) {
    const std::string name = Name(p);
    // Unused records are allowed in this file and would fail the position check below.
    if (name.empty()) continue;
    for (char c : name)
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                  c == '#' || c == '-') << name;
    // compare returns 0 when the first three characters are UA3, so each such name adds one.
    district3 += name.compare(0, 3, "UA3") == 0;
    EXPECT_TRUE(p.Lat > 35 && p.Lat < 78 && p.Lon > 19 && p.Lon < 180) << name;
  }
  EXPECT_GE(district3, 15);
}

TEST(ShippedData, CallGroupNamesFollowTheNotationAndTheirBeginningsFindThem) {
  for (const auto& p : ReadPlaces("QRAU.DTA", 251)) {
    const std::string name = Name(p);
    // CallGroupMembers returns a name it cannot expand unchanged, so a dash left in a member
    // reveals a malformed group.
    if (name.empty()) continue;
    // Read as groups, never taken as written: no '-' is left in a group.
    for (const std::string& group : CallGroupMembers(name)) EXPECT_EQ(std::string::npos, group.find('-')) << name;
    // What found a name before (its beginning as stored) still finds it.
    for (size_t n = 0; n <= name.size(); ++n) EXPECT_TRUE(CallGroupMatchesKey(name, name.substr(0, n))) << name << n;
  }
  // A typed key had no blanks: the beginnings up to the first blank.
  for (const auto& p : ReadPlaces("QRAX.DTA", 251)) {
    const std::string name = Name(p);
    // find returns npos for a name without a blank, and min then takes the whole length. For "New
    // York" the limit is 3, and the keys tried are the empty one, "N", "Ne" and "New".
    const size_t words = std::min(name.find(' '), name.size());
    for (size_t n = 0; n <= words; ++n) EXPECT_TRUE(NameMatchesKey(name, name.substr(0, n))) << name << n;
  }
}
