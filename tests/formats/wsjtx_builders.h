// WSJT-X datagrams as WSJT-X writes them (QDataStream, big-endian), for
// tests of their readers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct WsjtxBytes {
  std::vector<uint8_t> Bytes;
  WsjtxBytes& U8(uint8_t v);
  WsjtxBytes& U32(uint32_t v);
  WsjtxBytes& U64(uint64_t v);
  WsjtxBytes& Text(const std::string& text);
  WsjtxBytes& NullText();
  std::string AsString() const { return std::string(Bytes.begin(), Bytes.end()); }
};

// Magic, schema, type and id.
WsjtxBytes WsjtxHeader(uint32_t type, const std::string& id = "WSJT-X", uint32_t schema = 2);
// A Status up to the Tx DF: an old version's whole Status, before the DE call.
WsjtxBytes WsjtxStatusStart(const std::string& call, const std::string& id = "WSJT-X", uint32_t schema = 2);
// A whole Status of WSJT-X 2.6, with the fields after the DX grid.
WsjtxBytes WsjtxStatus(const std::string& call, const std::string& grid, const std::string& id = "WSJT-X",
                       uint32_t schema = 2);
