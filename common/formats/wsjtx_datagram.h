// Datagrams of the WSJT-X UDP protocol, which JTDX and the other programs
// of its family send too. Each is big-endian, as Qt's QDataStream writes:
//
//   quint32  magic 0xadbccbda
//   quint32  schema (1 to 3 so far; the fields read here are alike in all)
//   quint32  message type (0 Heartbeat, 1 Status, ...)
//   utf8     id: the sending program ("WSJT-X", "JTDX", or a name of the
//            user's own for a second instance)
//   ...      the message's own fields
//
// A utf8 field is a quint32 byte count and that many bytes (0xffffffff: a
// null text, read as empty). Of a Status only the fields up to the DX grid
// are read:
//
//   quint64 dial frequency (Hz), utf8 mode, utf8 DX call, utf8 report,
//   utf8 Tx mode, bool Tx enabled, bool transmitting, bool decoding,
//   quint32 Rx DF, quint32 Tx DF, utf8 DE call, utf8 DE grid, utf8 DX grid
//
// (the fields after it, which later versions added, are not needed). A
// Status of an old version that ends before the DE call has no DX grid.
//
// Every datagram is outside input: nothing here trusts a length, and a
// datagram that does not hold what its header says is reported as such.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint32_t kWsjtxMagic = 0xadbccbda;
// The highest schema known; a later one may order its fields otherwise.
constexpr uint32_t kWsjtxNewestSchema = 3;
constexpr uint32_t kWsjtxHeartbeatType = 0;
constexpr uint32_t kWsjtxStatusType = 1;

enum class WsjtxDatagramKind {
  Heartbeat,      // the sender is alive
  Status,         // DX call and DX grid read
  OtherType,      // a message of another type (decodes, logged QSOs...): not for us
  NotWsjtx,       // too short for the header, or another magic number
  UnknownSchema,  // a schema this reader does not know
  Truncated,      // a field runs past the end of the datagram
};

struct WsjtxDatagram {
  WsjtxDatagramKind Kind = WsjtxDatagramKind::NotWsjtx;
  uint32_t Schema = 0;
  uint32_t Type = 0;
  std::string Id;      // as sent (UTF-8, unchecked)
  std::string DxCall;  // Status only; as sent, may be empty
  std::string DxGrid;  // Status only; as sent, may be empty
  bool HasDxGrid = false;  // false for a Status that ends before its DE call
};

WsjtxDatagram ReadWsjtxDatagram(const uint8_t* data, size_t size);
