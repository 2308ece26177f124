// Small data files written by the place tests into a folder of their own,
// which PALLOKE_DATA points at.
#pragma once
#include <string>
#include <vector>

#include "common/formats/place_records.h"
#include "tests/formats/record_builders.h"

// A fresh empty folder; PALLOKE_DATA names it from now on.
std::string UseFreshDataFolder();
void WriteDataFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> PlaceFileBytes(const std::vector<PlaceRecord>& records);
std::vector<uint8_t> StationFileBytes(const std::vector<StationRecord>& records);
std::vector<uint8_t> CountryFileBytes(const std::vector<CountryRecord>& records);
