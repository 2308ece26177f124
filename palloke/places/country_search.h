// DXCC countries of CALLAND.DTA: the search by country name, and the
// country line of a target picked by prefix.
#pragma once
#include "common/formats/place_records.h"

// Searches CALLAND.DTA by the start of the country name, two hits at a
// time; the chosen country's prefix becomes TargetName and CountryLine and
// QsoNote are filled. PlaceFound is 1 when the place table has the prefix
// (the target is then set), SearchAbandoned 1 when the user gave up.
void SearchCountries();

// For a target from the DXCC list picked by prefix: CountryLine and
// QsoNote from the first CALLAND.DTA record whose prefix is TargetName.
void LookUpCountryData();
// CountryLine (name and zones) and QsoNote of a country record.
void TakeCountryData(const CountryRecord& record);
