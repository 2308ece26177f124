/*
 * Converts the four 16-bit fields of a map record to bytes and back by shifts, so the result does
 * not depend on the machine's byte order.
 */
#include "common/formats/map_record.h"

namespace {

int16_t ReadInt16(const uint8_t* bytes) {
  // Going through uint16_t restores the sign: bytes FF FF give 65535, then -1.
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

void WriteInt16(int16_t value, uint8_t* bytes) {
  const uint16_t bits = static_cast<uint16_t>(value);
  bytes[0] = static_cast<uint8_t>(bits & 0xFF);
  bytes[1] = static_cast<uint8_t>(bits >> 8);
}

}  // namespace

MapRecord DecodeMapRecord(const uint8_t bytes[kMapRecordBytes]) {
  return MapRecord{ReadInt16(bytes), ReadInt16(bytes + 2), ReadInt16(bytes + 4), ReadInt16(bytes + 6)};
}

void EncodeMapRecord(const MapRecord& record, uint8_t bytes[kMapRecordBytes]) {
  WriteInt16(record.Unused, bytes);
  WriteInt16(record.Row, bytes + 2);
  WriteInt16(record.XStart, bytes + 4);
  WriteInt16(record.XEnd, bytes + 6);
}
