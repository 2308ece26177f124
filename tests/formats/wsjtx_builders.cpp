/*
 * Appends fields to one byte vector in call order, each call returning the same object for
 * chaining; the whole Status extends the shorter one, which extends the header.
 */
#include "tests/formats/wsjtx_builders.h"

#include "common/formats/wsjtx_datagram.h"

WsjtxBytes& WsjtxBytes::U8(uint8_t v) {
  Bytes.push_back(v);
  return *this;
}
WsjtxBytes& WsjtxBytes::U32(uint32_t v) {
  // Highest byte first: 0x01020304 goes in as 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) Bytes.push_back(static_cast<uint8_t>(v >> shift));
  return *this;
}
WsjtxBytes& WsjtxBytes::U64(uint64_t v) { return U32(static_cast<uint32_t>(v >> 32)).U32(static_cast<uint32_t>(v)); }
WsjtxBytes& WsjtxBytes::Text(const std::string& text) {
  // The length counts bytes, with no terminator: "FT8" takes 4 + 3 = 7.
  U32(static_cast<uint32_t>(text.size()));
  Bytes.insert(Bytes.end(), text.begin(), text.end());
  return *this;
}
// A length with no bytes after it, unlike Text(""), whose length is 0.
WsjtxBytes& WsjtxBytes::NullText() { return U32(0xffffffff); }

WsjtxBytes WsjtxHeader(uint32_t type, const std::string& id, uint32_t schema) {
  WsjtxBytes d;
  d.U32(kWsjtxMagic).U32(schema).U32(type).Text(id);
  return d;
}

WsjtxBytes WsjtxStatusStart(const std::string& call, const std::string& id, uint32_t schema) {
  WsjtxBytes d = WsjtxHeader(kWsjtxStatusType, id, schema);
  d.U64(14074000).Text("FT8").Text(call).Text("-10").Text("FT8").U8(0).U8(0).U8(1).U32(1500).U32(1500);
  return d;
}

WsjtxBytes WsjtxStatus(const std::string& call, const std::string& grid, const std::string& id, uint32_t schema) {
  WsjtxBytes d = WsjtxStatusStart(call, id, schema);
  d.Text("OH2XYZ").Text("KP20LE").Text(grid).U8(0).Text("").U8(0).U8(0).U32(0xffffffff).U32(15).Text("Default");
  return d;
}
