/*
 * Reads fixed-size records by number and fills the in-memory place table from the chosen data
 * file. The typed readers ignore the result of ReadRecordBytes, because a record it cannot read
 * whole is already zeroed and decodes as an empty one. LoadPlaceFile can therefore read a fixed
 * number of records whatever the file's length.
 */
#include "palloke/places/place_files.h"

#include <cstring>
#include <string>

#include "palloke/program_state.h"
#include "palloke/dialog/fatal_exit.h"
#include "platform/pc.h"

bool ReadRecordBytes(std::FILE* file, long index, int recordSize, uint8_t* bytes) {
  // Reading through a buffer keeps a partial record from the caller: with 100-byte records in a
  // 250-byte file, index 2 gets only 50 bytes and gives zeros and false.
  uint8_t buffer[256];
  if (recordSize <= 0 || recordSize > static_cast<int>(sizeof buffer)) return false;
  std::memset(bytes, 0, static_cast<size_t>(recordSize));
  if (index < 0 || std::fseek(file, index * recordSize, SEEK_SET) != 0) return false;
  if (std::fread(buffer, 1, static_cast<size_t>(recordSize), file) !=
      static_cast<size_t>(recordSize))
    return false;  // a partial record at the end counts as missing
  std::memcpy(bytes, buffer, static_cast<size_t>(recordSize));
  return true;
}

void ReadStationRecord(std::FILE* file, int index, StationRecord& record) {
  uint8_t bytes[kStationRecordSize];
  ReadRecordBytes(file, index, kStationRecordSize, bytes);
  DecodeStationRecord(bytes, record);
}

void ReadPlaceRecord(std::FILE* file, int index, PlaceRecord& record) {
  uint8_t bytes[kPlaceRecordSize];
  ReadRecordBytes(file, index, kPlaceRecordSize, bytes);
  DecodePlaceRecord(bytes, record);
}

void ReadCountryRecord(std::FILE* file, int index, CountryRecord& record) {
  uint8_t bytes[kCountryRecordSize];
  ReadRecordBytes(file, index, kCountryRecordSize, bytes);
  DecodeCountryRecord(bytes, record);
}

static_assert(kShortPlaceFileLastIndex < kPlaceRecordCount, "the short files fit the place table");

void LoadPlaceFile() {
  std::FILE* file = OpenDataFile(State.DataFileName.c_str());
  if (!file) PlaceFileMissingExit(State.DataFileName.c_str());
  const bool short_list = State.DataFileLetter == PlaceFileKind::kPlaceNames ||
                          State.DataFileLetter == PlaceFileKind::kCallGroups;
  // Searches must stop at this index: after a short list, the slots above it can still hold names
  // of a longer file loaded earlier.
  State.PlaceLastIndex = short_list ? kShortPlaceFileLastIndex : kPlaceRecordCount - 1;
  for (int i = 0; i <= State.PlaceLastIndex; ++i) {
    PlaceRecord record;
    ReadPlaceRecord(file, i, record);
    if (PlaceRecordUsed(record)) {
      State.PlaceNames[i].Assign(record.Name);
      State.PlaceLats[i] = record.Lat;
      State.PlaceLons[i] = record.Lon;
    } else {
      // Clearing removes the name an earlier file left in this slot; the old coordinates stay.
      State.PlaceNames[i].Clear();
    }
  }
  std::fclose(file);
}
