// The rules that turn the entities of cty.dat into the records of QRAC.DTA
// (prefixes with positions) and CALLAND.DTA (countries with zones).
#pragma once
#include <string>
#include <vector>

#include "tools/dta/cty_file.h"

// A call area with a position of its own ("W6" of entity "K" at Los Angeles).
struct CtyCallArea {
  std::string Prefix, Entity;
  double Lat, Lon;
};

// Fields in UTF-8, in the columns of dta's QRAC (name, lat, lon) and
// CALLAND (prefix, country, itu, cq, qso) formats, one row per record.
struct CtyRecordRows {
  std::vector<std::vector<std::string>> Places;
  std::vector<std::vector<std::string>> Countries;
  std::vector<std::string> Notes;  // call areas the file no longer fits
};

// At most 856 records: first every entity's primary prefix at the entity's
// position with the plain country name (the only record that carries it,
// so the country-name search lists each country once); then the call
// areas at their own positions with the zones the file gives for that
// prefix; then the other prefixes that decide the most calls
// (`callsOfPrefix`), an alias with a district digit of a country with call
// areas at that area's position. Call-area and alias names start with
// their prefix ("W6 / United States of America"). False with a reason
// that names the line when the entities cannot make sound records.
bool MakeCtyRecordRows(const std::vector<CtyEntity>& entities, const std::vector<CtyCallArea>& areas,
                       const std::vector<std::pair<std::string, long>>& callsOfPrefix,
                       CtyRecordRows& rows, std::string& error);

// The tables built into dta; false with a reason when one is damaged.
bool LoadBuiltInCtyTables(std::vector<CtyCallArea>& areas,
                          std::vector<std::pair<std::string, long>>& callsOfPrefix, std::string& error);

constexpr int kCtyRecords = 856;
