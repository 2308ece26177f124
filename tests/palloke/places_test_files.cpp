/*
 * Gives a test its own data folder and fills it with files built from records. UseFreshDataFolder
 * has to run first, since WriteDataFile takes the folder from PALLOKE_DATA. The byte builders
 * place record i at i times the record size, with no header or gap, so an empty list gives an
 * empty file.
 */
#include "tests/palloke/places_test_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string UseFreshDataFolder() {
  // mkdtemp writes the final name over the X's, so this must be a writable array; the returned
  // string is a copy that outlives it.
  char pattern[] = "/tmp/places_test_XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (!folder) std::abort();
  setenv("PALLOKE_DATA", folder, 1);
  return folder;
}

void WriteDataFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = std::string(std::getenv("PALLOKE_DATA")) + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  // An empty list still leaves a file of length 0, which is not the same case as a missing one.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<uint8_t> PlaceFileBytes(const std::vector<PlaceRecord>& records) {
  std::vector<uint8_t> bytes(records.size() * kPlaceRecordSize);
  for (size_t i = 0; i < records.size(); ++i)
    EncodePlaceRecord(records[i], bytes.data() + i * kPlaceRecordSize);
  return bytes;
}

std::vector<uint8_t> StationFileBytes(const std::vector<StationRecord>& records) {
  std::vector<uint8_t> bytes(records.size() * kStationRecordSize);
  for (size_t i = 0; i < records.size(); ++i)
    EncodeStationRecord(records[i], bytes.data() + i * kStationRecordSize);
  return bytes;
}

std::vector<uint8_t> CountryFileBytes(const std::vector<CountryRecord>& records) {
  std::vector<uint8_t> bytes(records.size() * kCountryRecordSize);
  for (size_t i = 0; i < records.size(); ++i)
    EncodeCountryRecord(records[i], bytes.data() + i * kCountryRecordSize);
  return bytes;
}
