/*
 * Finds the country list entry of a call sign in two steps. PrefixPartOfCall cuts the call down to
 * the part that carries the prefix, and EntityOfCall then looks for the longest listed prefix this
 * part begins with. The country record is read only after such a match and is found by the same
 * prefix.
 */
#include "palloke/places/call_entity.h"

#include <cstdio>

#include "palloke/places/place_files.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Suffixes that say how the station works, not where.
bool IsOperatingSuffix(const std::string& part) {
  static const char* const kSuffixes[] = {"P", "M", "MM", "AM", "QRP", "A", "B", "R", "LH"};
  for (const char* suffix : kSuffixes)
    if (part == suffix) return true;
  return part.size() == 1 && part[0] >= '0' && part[0] <= '9';
}

}  // namespace

std::string PrefixPartOfCall(const std::string& call) {
  std::string text = UpperCase(call);
  // Suffixes come off the end one at a time: OH2XYZ/P/QRP becomes OH2XYZ/P, then OH2XYZ. A leading
  // M, as in M/OH2XYZ, stays.
  for (;;) {
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos || !IsOperatingSuffix(text.substr(slash + 1))) break;
    text.erase(slash);
  }
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return text;
  const std::string first = text.substr(0, slash), second = text.substr(slash + 1);
  return second.size() < first.size() && !second.empty() ? second : first;
}

CallEntity EntityOfCall(const std::string& call) {
  CallEntity entity;
  const std::string key = PrefixPartOfCall(call);
  if (key.empty()) return entity;
  if (std::FILE* file = OpenDataFile("QRAC.DTA")) {
    for (int i = 0; i < kPlaceRecordCount; ++i) {
      PlaceRecord record;
      ReadPlaceRecord(file, i, record);
      if (!PlaceRecordUsed(record)) continue;
      const std::string prefix = UpperCase(std::string(record.Name.Chars, record.Name.Length));
      // Only a longer prefix replaces the one held, so the order of the file does not matter: with
      // OH and OH0 listed, OH0ABC ends with OH0.
      if (prefix.empty() || prefix.size() <= entity.Prefix.size() || key.compare(0, prefix.size(), prefix) != 0)
        continue;
      entity.Found = true;
      entity.Prefix = prefix;
      entity.LatDeg = record.Lat;
      entity.LonDeg = record.Lon;
    }
    std::fclose(file);
  }
  if (!entity.Found) return entity;
  if (std::FILE* file = OpenDataFile("CALLAND.DTA")) {
    // Without a match Country holds the last record read, so HasCountry must be tested before
    // Country is used.
    for (int i = 0; i < kPlaceRecordCount && !entity.HasCountry; ++i) {
      ReadCountryRecord(file, i, entity.Country);
      entity.HasCountry =
          CountryRecordUsed(entity.Country) &&
          UpperCase(std::string(entity.Country.Prefix.Chars, entity.Country.Prefix.Length)) == entity.Prefix;
    }
    std::fclose(file);
  }
  return entity;
}
