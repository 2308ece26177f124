// Byte layouts of the place and station files. Pure codecs: no screen, no
// global state. Every file is a plain run of fixed-size records, record k
// at byte k * size, with texts as length-prefixed CP437 and reals as Real48.
#pragma once
#include <cstdint>

#include "common/short_string.h"

constexpr int kStationRecordSize = 34;  // QTH.DTA
constexpr int kPlaceRecordSize = 28;    // QRAC.DTA, QRAX.DTA, QRAU.DTA
constexpr int kCountryRecordSize = 85;  // CALLAND.DTA

// One alternative station of QTH.DTA.
struct StationRecord {
  ShortString<15> Name;  // length 0 or 1 marks an empty slot
  double Lat;            // degrees north
  double Lon;            // degrees east
  uint8_t Unused[6];     // written by the station editor, never read by the program
};

// One prefix, place or call-sign group with its position.
struct PlaceRecord {
  ShortString<15> Name;  // length 0 marks an empty record
  double Lat;            // degrees north
  double Lon;            // degrees east
};

// One DXCC country of CALLAND.DTA.
struct CountryRecord {
  ShortString<15> Prefix;       // joins the QRAC.DTA record of the same name
  ShortString<35> CountryName;  // length 0 or 1 marks an empty record
  ShortString<11> ItuZone;
  ShortString<11> CqZone;
  ShortString<8> QsoText;       // short note, may be empty
};

// Decoding never fails: a length byte beyond its field is cut to the field.
void DecodeStationRecord(const uint8_t bytes[kStationRecordSize], StationRecord& record);
void DecodePlaceRecord(const uint8_t bytes[kPlaceRecordSize], PlaceRecord& record);
void DecodeCountryRecord(const uint8_t bytes[kCountryRecordSize], CountryRecord& record);

// Encoding writes unused text bytes as zeros. False when a real does not
// fit the Real48 range (the bytes then hold the saturated value).
bool EncodeStationRecord(const StationRecord& record, uint8_t bytes[kStationRecordSize]);
bool EncodePlaceRecord(const PlaceRecord& record, uint8_t bytes[kPlaceRecordSize]);
void EncodeCountryRecord(const CountryRecord& record, uint8_t bytes[kCountryRecordSize]);

// The empty-record rules of the files.
bool StationSlotUsed(const StationRecord& record);   // name longer than one character
bool PlaceRecordUsed(const PlaceRecord& record);     // name not empty
bool CountryRecordUsed(const CountryRecord& record); // country name longer than one character
