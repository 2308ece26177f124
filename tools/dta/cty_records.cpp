/*
 * Chooses which prefixes get a record and where each one lies, in three passes of falling
 * priority: primary prefixes, call areas, then aliases by how many calls they decide. The passes
 * share one RowCollector, which writes matching rows to both output lists and remembers the names
 * taken, so a later pass cannot repeat an earlier one. CtyResolver tells which entity a call area
 * belongs to and supplies its zones as well as the list of aliases. The call-area pass must come
 * before the alias pass, because aliases borrow positions from the areas that were accepted.
 */
#include "tools/dta/cty_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "common/cp437.h"
#include "common/fill_in.h"
#include "common/translation.h"
#include "tools/dta/csv.h"
#include "tools/dta/cty_tables.h"

namespace {

constexpr size_t kNameLength = 13;     // prefix field of both files
constexpr size_t kCountryLength = 35;  // country field of CALLAND.DTA

// Four decimals (11 m), without trailing zeros: 60.1699 -> "60.1699", 41.90 -> "41.9".
std::string DegreesText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.4f", value);
  // Stripping zeros stops at the point, so 100 goes from "100.0000" to "100." and then "100". A
  // tiny negative value such as -0.00001 prints as "-0.0000", is cut to "-0" and comes out as "0".
  std::string result = text;
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result == "-0" || result.empty() ? "0" : result;
}

// Both pointers lead into the entity list given to CtyResolver, so that list must outlive the
// resolver and stay unchanged.
struct PrefixOwner {
  const CtyEntity* Entity;
  const CtyPrefix* Prefix;
};

// Which prefix decides a call: the longest that starts it; a call listed
// whole is decided by that entry and by no prefix.
class CtyResolver {
 public:
  // emplace keeps the first entry, so a prefix listed under two entities belongs to the one that
  // comes first in the file.
  explicit CtyResolver(const std::vector<CtyEntity>& entities) {
    for (const CtyEntity& entity : entities)
      for (const CtyPrefix& prefix : entity.Prefixes) {
        if (prefix.ExactCall) {
          exactCalls_.insert(prefix.Call);
        } else if (prefixes_.emplace(prefix.Call, PrefixOwner{&entity, &prefix}).second) {
          longest_ = std::max(longest_, prefix.Call.size());
        }
      }
  }
  // Tries the longest possible start first and shortens it by one character at a time. With
  // prefixes W and W6, "W6ABC" begins at length 2 and finds W6, while "W7ABC" falls back to W.
  // Null means that the call is listed whole or that no prefix fits.
  const PrefixOwner* Resolve(const std::string& call) const {
    if (exactCalls_.count(call)) return nullptr;
    for (size_t n = std::min(call.size(), longest_); n > 0; --n) {
      const auto hit = prefixes_.find(call.substr(0, n));
      if (hit != prefixes_.end()) return &hit->second;
    }
    return nullptr;
  }
  const std::map<std::string, PrefixOwner>& Prefixes() const { return prefixes_; }

 private:
  std::set<std::string> exactCalls_;
  std::map<std::string, PrefixOwner> prefixes_;
  size_t longest_ = 0;
};

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Row i of Places and row i of Countries describe the same name. Add does not look for duplicates
// itself; callers ask Has first, and both compare names in capitals.
class RowCollector {
 public:
  explicit RowCollector(CtyRecordRows& rows) : rows_(rows) {}
  bool Has(const std::string& name) const { return names_.count(Upper(name)) > 0; }
  size_t Count() const { return names_.size(); }
  // Names and countries in code page 437 bytes. cty.dat writes a few
  // primary prefixes with a small-letter part (3D2/c); typed prefixes are
  // upper-cased, so the files hold capitals.
  void Add(std::string name, const std::string& country, double lat, double lon, int itu, int cq) {
    name = Upper(name);
    names_.insert(name);
    rows_.Places.push_back({Cp437ToUtf8(name), DegreesText(lat), DegreesText(lon)});
    // The country is cut while it is still one byte per character; cutting after the conversion
    // could split a UTF-8 sequence.
    rows_.Countries.push_back({Cp437ToUtf8(name), Cp437ToUtf8(country.substr(0, kCountryLength)),
                               std::to_string(itu), std::to_string(cq), ""});
  }

 private:
  CtyRecordRows& rows_;
  std::set<std::string> names_;
};

std::string Label(const std::string& prefix, const CtyEntity& entity) {
  return (prefix + " / " + entity.Name).substr(0, kCountryLength);
}

}  // namespace

bool MakeCtyRecordRows(const std::vector<CtyEntity>& entities, const std::vector<CtyCallArea>& areas,
                       const std::vector<std::pair<std::string, long>>& callsOfPrefix,
                       CtyRecordRows& rows, std::string& error) {
  // Starts from empty lists, but after a failure rows may hold the entities added so far, so
  // callers should use it only when the result is true.
  rows = CtyRecordRows{};
  if (entities.size() > static_cast<size_t>(kCtyRecords)) {
    error = FillIn(TrUtf8("more than %s entities"), {std::to_string(kCtyRecords)});
    return false;
  }
  RowCollector out(rows);
  std::map<std::string, const CtyEntity*> byPrimary;
  for (const CtyEntity& entity : entities) {
    const std::string line = std::to_string(entity.LineNumber);
    if (entity.Primary.size() > kNameLength) {
      error = FillIn(TrUtf8("line %s: primary prefix %s is longer than 13 characters"), {line, entity.Primary});
      return false;
    }
    // The comparison ignores case, so "3D2/c" and "3D2/C" count as the same primary prefix.
    if (out.Has(entity.Primary)) {
      error = FillIn(TrUtf8("line %s: primary prefix %s is given to two entities"), {line, entity.Primary});
      return false;
    }
    out.Add(entity.Primary, entity.Name, entity.Lat, entity.Lon, entity.ItuZone, entity.CqZone);
    // Keyed by the spelling in the file, so the entity named by a call area must match it exactly,
    // including small letters.
    byPrimary[entity.Primary] = &entity;
  }
  // What the country-name search can be given: a name up to its first
  // blank, at most 13 characters. A label that such a key would also list
  // is left out, so each country is listed once.
  std::vector<std::string> searchKeys;
  for (const CtyEntity& entity : entities)
    searchKeys.push_back(entity.Name.substr(0, std::min(entity.Name.find(' '), kNameLength)));
  auto clutters = [&](const std::string& label) {
    return std::any_of(searchKeys.begin(), searchKeys.end(),
                       [&](const std::string& key) { return label.compare(0, key.size(), key) == 0; });
  };

  const CtyResolver resolver(entities);
  std::map<std::pair<std::string, char>, const CtyCallArea*> areaOfDigit;
  for (const CtyCallArea& area : areas) {
    const auto entity = byPrimary.find(area.Entity);
    if (entity == byPrimary.end()) continue;  // a file of a few entities only
    const PrefixOwner* owner = resolver.Resolve(area.Prefix);
    // The file may have moved the prefix to another entity or may list it as a whole call; the
    // stored position would then be attached to the wrong country.
    if (!owner || owner->Entity != entity->second) {
      rows.Notes.push_back(
          FillIn(TrUtf8("call area %s left out: the file does not give it to %s"), {area.Prefix, area.Entity}));
      continue;
    }
    const std::string label = Label(area.Prefix, *entity->second);
    if (out.Has(area.Prefix) || clutters(label)) {
      rows.Notes.push_back(FillIn(TrUtf8("call area %s left out: its name is taken"), {area.Prefix}));
      continue;
    }
    out.Add(area.Prefix, label, area.Lat, area.Lon, owner->Prefix->ItuZone, owner->Prefix->CqZone);
    // The last character of the area is its district: W6 of K is stored under K and '6'. Areas
    // skipped above are not stored, so aliases do not take positions from them.
    areaOfDigit[{area.Entity, area.Prefix.back()}] = &area;
  }

  std::map<std::string, long> calls(callsOfPrefix.begin(), callsOfPrefix.end());
  std::vector<std::string> ranked;
  for (const auto& [prefix, owner] : resolver.Prefixes())
    if (!out.Has(prefix) && prefix.size() <= kNameLength && !clutters(Label(prefix, *owner.Entity)))
      ranked.push_back(prefix);
  auto callsOf = [&](const std::string& prefix) {
    const auto hit = calls.find(prefix);
    return hit == calls.end() ? 0L : hit->second;
  };
  // More calls come first, then the shorter prefix, then alphabetical order; a prefix missing from
  // the table counts as 0 calls. Since prefixes are unique, no two tie, and the same input always
  // gives the same records.
  std::sort(ranked.begin(), ranked.end(), [&](const std::string& a, const std::string& b) {
    const long ca = callsOf(a), cb = callsOf(b);
    if (ca != cb) return ca > cb;
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  });
  for (const std::string& prefix : ranked) {
    // The list is ranked, so reaching the limit drops the prefixes that decide the fewest calls.
    if (out.Count() >= static_cast<size_t>(kCtyRecords)) break;
    const PrefixOwner& owner = resolver.Prefixes().at(prefix);
    double lat = owner.Entity->Lat, lon = owner.Entity->Lon;
    // The search starts at the second character, so a leading digit is not taken for a district:
    // "3D2" gives '2', not '3'. A position of the alias itself comes first, then that of the area
    // with this digit, then that of the entity. With an accepted area W6 of K, alias "AA6" without
    // a position gets that of W6.
    const size_t digit = prefix.find_first_of("0123456789", 1);
    if (owner.Prefix->HasPosition) {
      lat = owner.Prefix->Lat;
      lon = owner.Prefix->Lon;
    } else if (digit != std::string::npos) {
      const auto area = areaOfDigit.find({owner.Entity->Primary, prefix[digit]});
      if (area != areaOfDigit.end()) {
        lat = area->second->Lat;
        lon = area->second->Lon;
      }
    }
    out.Add(prefix, Label(prefix, *owner.Entity), lat, lon, owner.Prefix->ItuZone, owner.Prefix->CqZone);
  }
  return true;
}

bool LoadBuiltInCtyTables(std::vector<CtyCallArea>& areas,
                          std::vector<std::pair<std::string, long>>& callsOfPrefix, std::string& error) {
  std::vector<CsvRow> areaRows, callRows;
  if (!ParseCsv(kCtyCallAreasCsv, areaRows, error) || !ParseCsv(kCtyPrefixCallsCsv, callRows, error))
    return false;
  // Row 0 holds the column names. Rows are appended, so the caller passes empty lists; after a
  // failure they may be partly filled.
  for (size_t i = 1; i < areaRows.size(); ++i) {
    const std::vector<std::string>& f = areaRows[i].Fields;
    // The fields are prefix, entity, city, latitude and longitude; the city is not used. An empty
    // prefix is refused because MakeCtyRecordRows reads its last character.
    if (f.size() != 5 || f[0].empty()) {
      error = FillIn(TrUtf8("call-area table, line %s"), {std::to_string(areaRows[i].LineNumber)});
      return false;
    }
    areas.push_back({f[0], f[1], std::strtod(f[3].c_str(), nullptr), std::strtod(f[4].c_str(), nullptr)});
  }
  for (size_t i = 1; i < callRows.size(); ++i) {
    const std::vector<std::string>& f = callRows[i].Fields;
    if (f.size() != 2 || f[0].empty()) {
      error = FillIn(TrUtf8("prefix-calls table, line %s"), {std::to_string(callRows[i].LineNumber)});
      return false;
    }
    callsOfPrefix.emplace_back(f[0], std::strtol(f[1].c_str(), nullptr, 10));
  }
  return true;
}
