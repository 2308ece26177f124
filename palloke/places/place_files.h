// Reading the place, station and country files, and the in-memory place
// table (State.PlaceNames, PlaceLats, PlaceLons, PlaceLastIndex) that holds
// the one place file loaded last. Files are only ever read.
#pragma once
#include <cstdint>
#include <cstdio>

#include "common/formats/place_records.h"
#include "platform/pc.h"  // OpenDataFile

// Reads record `index` of `recordSize` bytes. A record that the file does
// not hold whole (an old or damaged short file) reads as zeros, that is as
// an empty record, and the result is false; nothing past the end is read.
bool ReadRecordBytes(std::FILE* file, long index, int recordSize, uint8_t* bytes);
void ReadStationRecord(std::FILE* file, int index, StationRecord& record);
void ReadPlaceRecord(std::FILE* file, int index, PlaceRecord& record);
void ReadCountryRecord(std::FILE* file, int index, CountryRecord& record);

// Reads State.DataFileName into the place table: records 0..250 for the
// letters X and U, 0..855 otherwise. A missing file ends the program with
// "Tiedosto NAME puuttuu".
void LoadPlaceFile();
