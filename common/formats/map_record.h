// The 8-byte record of the map file KARPISTE.DTA: bytes 0-1 unused, then
// Row, XStart and XEnd as 16-bit little-endian two's complement. A record
// with Row 0 ends the map.
#pragma once
#include <cstdint>

constexpr int kMapRecordBytes = 8;
constexpr int kMapRunLimit = 799;  // runs a map can hold; the end record follows

struct MapRecord {
  int16_t Unused;  // kept as read so a file round-trips unchanged
  int16_t Row;     // 100 minus the latitude in whole degrees; 0 ends the map
  int16_t XStart;  // screen column of the run's start
  int16_t XEnd;    // screen column of the run's end
};

MapRecord DecodeMapRecord(const uint8_t bytes[kMapRecordBytes]);
void EncodeMapRecord(const MapRecord& record, uint8_t bytes[kMapRecordBytes]);
