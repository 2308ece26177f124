/*
 * Moves station, place and country records between their structs and fixed byte offsets, leaving
 * texts to ShortString and coordinates to the Real48 codec. Decoders and encoders must use the
 * same offsets, or files no longer round-trip. The caller supplies a buffer of the full record
 * size, as nothing here checks it.
 */
#include "common/formats/place_records.h"

#include <cstring>

#include "common/real48.h"

void DecodeStationRecord(const uint8_t bytes[kStationRecordSize], StationRecord& record) {
  record.Name.ReadFileForm(bytes);
  // The name takes 1 length byte and 15 characters, so the latitude starts at 16 and the longitude
  // 6 bytes later at 22.
  record.Lat = DecodeReal48(bytes + 16);
  record.Lon = DecodeReal48(bytes + 22);
  std::memcpy(record.Unused, bytes + 28, sizeof record.Unused);
}

void DecodePlaceRecord(const uint8_t bytes[kPlaceRecordSize], PlaceRecord& record) {
  record.Name.ReadFileForm(bytes);
  record.Lat = DecodeReal48(bytes + 16);
  record.Lon = DecodeReal48(bytes + 22);
}

void DecodeCountryRecord(const uint8_t bytes[kCountryRecordSize], CountryRecord& record) {
  record.Prefix.ReadFileForm(bytes);
  // Each text takes its capacity plus one byte: 16, 36, 12, 12 and 9, which add up to 85.
  record.CountryName.ReadFileForm(bytes + 16);
  record.ItuZone.ReadFileForm(bytes + 52);
  record.CqZone.ReadFileForm(bytes + 64);
  record.QsoText.ReadFileForm(bytes + 76);
}

bool EncodeStationRecord(const StationRecord& record, uint8_t bytes[kStationRecordSize]) {
  record.Name.WriteFileForm(bytes);
  const bool latFits = EncodeReal48(record.Lat, bytes + 16);
  // Stored in its own variable so that the longitude is written even when the latitude did not
  // fit.
  const bool lonFits = EncodeReal48(record.Lon, bytes + 22);
  std::memcpy(bytes + 28, record.Unused, sizeof record.Unused);
  return latFits && lonFits;
}

bool EncodePlaceRecord(const PlaceRecord& record, uint8_t bytes[kPlaceRecordSize]) {
  record.Name.WriteFileForm(bytes);
  const bool latFits = EncodeReal48(record.Lat, bytes + 16);
  const bool lonFits = EncodeReal48(record.Lon, bytes + 22);
  return latFits && lonFits;
}

void EncodeCountryRecord(const CountryRecord& record, uint8_t bytes[kCountryRecordSize]) {
  record.Prefix.WriteFileForm(bytes);
  record.CountryName.WriteFileForm(bytes + 16);
  record.ItuZone.WriteFileForm(bytes + 52);
  record.CqZone.WriteFileForm(bytes + 64);
  record.QsoText.WriteFileForm(bytes + 76);
}

bool StationSlotUsed(const StationRecord& record) { return record.Name.Length > 1; }
bool PlaceRecordUsed(const PlaceRecord& record) { return record.Name.Length > 0; }
bool CountryRecordUsed(const CountryRecord& record) { return record.CountryName.Length > 1; }
