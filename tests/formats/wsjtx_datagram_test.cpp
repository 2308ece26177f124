#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/formats/wsjtx_datagram.h"

namespace {

// Datagrams as WSJT-X writes them (QDataStream, big-endian).
struct Datagram {
  std::vector<uint8_t> Bytes;
  Datagram& U8(uint8_t v) {
    Bytes.push_back(v);
    return *this;
  }
  Datagram& U32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) Bytes.push_back(static_cast<uint8_t>(v >> shift));
    return *this;
  }
  Datagram& U64(uint64_t v) { return U32(static_cast<uint32_t>(v >> 32)).U32(static_cast<uint32_t>(v)); }
  Datagram& Text(const std::string& text) {
    U32(static_cast<uint32_t>(text.size()));
    Bytes.insert(Bytes.end(), text.begin(), text.end());
    return *this;
  }
  Datagram& NullText() { return U32(0xffffffff); }
};

Datagram Header(uint32_t type, const std::string& id = "WSJT-X", uint32_t schema = 2) {
  Datagram d;
  d.U32(kWsjtxMagic).U32(schema).U32(type).Text(id);
  return d;
}

// A Status up to the DX call's fields before the DE call (an old version's whole Status).
Datagram StatusStart(const std::string& call, const std::string& id = "WSJT-X", uint32_t schema = 2) {
  Datagram d = Header(kWsjtxStatusType, id, schema);
  d.U64(14074000).Text("FT8").Text(call).Text("-10").Text("FT8").U8(0).U8(0).U8(1).U32(1500).U32(1500);
  return d;
}

// A whole Status of WSJT-X 2.6 with the fields after the DX grid.
Datagram Status(const std::string& call, const std::string& grid, const std::string& id = "WSJT-X",
                uint32_t schema = 2) {
  Datagram d = StatusStart(call, id, schema);
  d.Text("OH2XYZ").Text("KP20LE").Text(grid).U8(0).Text("").U8(0).U8(0).U32(0xffffffff).U32(15).Text("Default");
  return d;
}

WsjtxDatagram Read(const Datagram& d) { return ReadWsjtxDatagram(d.Bytes.data(), d.Bytes.size()); }

}  // namespace

TEST(WsjtxDatagram, StatusGivesCallAndGridWhateverSenderAndSchema) {
  struct Case {
    Datagram Bytes;
    std::string Id, Call, Grid;
  };
  const Case cases[] = {
      {Status("JA1XYZ", "PM95"), "WSJT-X", "JA1XYZ", "PM95"},
      {Status("VK2ABC", "QF56", "WSJT-X", 3), "WSJT-X", "VK2ABC", "QF56"},
      {Status("K1ABC", "FN31pr", "JTDX"), "JTDX", "K1ABC", "FN31pr"},
      {Status("OH8X", "", "WSJT-X - IC7300"), "WSJT-X - IC7300", "OH8X", ""},
      {Status("", ""), "WSJT-X", "", ""},
  };
  for (const Case& c : cases) {
    const WsjtxDatagram d = Read(c.Bytes);
    EXPECT_EQ(WsjtxDatagramKind::Status, d.Kind) << c.Call;
    EXPECT_EQ(c.Id, d.Id);
    EXPECT_EQ(c.Call, d.DxCall);
    EXPECT_EQ(c.Grid, d.DxGrid);
    EXPECT_TRUE(d.HasDxGrid);
  }
  // A null text reads as an empty one.
  Datagram nullGrid = StatusStart("K1ABC");
  nullGrid.Text("OH2XYZ").NullText().NullText();
  EXPECT_EQ(WsjtxDatagramKind::Status, Read(nullGrid).Kind);
  EXPECT_EQ("", Read(nullGrid).DxGrid);
  // An old version's Status, ending before the DE call: no grid at all.
  const WsjtxDatagram old = Read(StatusStart("K1ABC"));
  EXPECT_EQ(WsjtxDatagramKind::Status, old.Kind);
  EXPECT_EQ("K1ABC", old.DxCall);
  EXPECT_FALSE(old.HasDxGrid);
}

TEST(WsjtxDatagram, OtherMessagesAndDamageAreToldApart) {
  EXPECT_EQ(WsjtxDatagramKind::Heartbeat, Read(Header(kWsjtxHeartbeatType).U32(3).Text("2.6.1").Text("")).Kind);
  EXPECT_EQ(WsjtxDatagramKind::OtherType, Read(Header(2).U8(1)).Kind);  // a decode
  EXPECT_EQ(WsjtxDatagramKind::OtherType, Read(Header(99)).Kind);
  EXPECT_EQ(WsjtxDatagramKind::UnknownSchema, Read(Status("K1ABC", "FN31", "WSJT-X", 4)).Kind);
  EXPECT_EQ(WsjtxDatagramKind::UnknownSchema, Read(Status("K1ABC", "FN31", "WSJT-X", 0)).Kind);

  Datagram wrongMagic = Status("K1ABC", "FN31");
  wrongMagic.Bytes[0] ^= 1;
  EXPECT_EQ(WsjtxDatagramKind::NotWsjtx, Read(wrongMagic).Kind);
  Datagram garbage;
  garbage.Bytes = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(WsjtxDatagramKind::NotWsjtx, Read(garbage).Kind);
  EXPECT_EQ(WsjtxDatagramKind::NotWsjtx, Read(Datagram{}).Kind);

  // Cut anywhere inside the fields read: truncated, and no call comes out.
  const Datagram whole = Status("K1ABC", "FN31");
  const size_t gridEnd = StatusStart("K1ABC").Bytes.size() + 4 + 6 + 4 + 6 + 4 + 4;
  for (size_t cut = 8; cut < gridEnd; ++cut) {
    Datagram part;
    part.Bytes.assign(whole.Bytes.begin(), whole.Bytes.begin() + static_cast<long>(cut));
    const WsjtxDatagram d = Read(part);
    // The one clean cut is where an old version's Status ends.
    if (cut == StatusStart("K1ABC").Bytes.size()) {
      EXPECT_EQ(WsjtxDatagramKind::Status, d.Kind);
      continue;
    }
    EXPECT_EQ(WsjtxDatagramKind::Truncated, d.Kind) << "cut at " << cut;
    EXPECT_EQ("", d.DxCall);
  }
  // A length that claims more than is there, up to the null text's value less one.
  Datagram huge = Header(kWsjtxStatusType);
  huge.U64(14074000).Text("FT8").U32(0xfffffffe).Text("K1ABC");
  EXPECT_EQ(WsjtxDatagramKind::Truncated, Read(huge).Kind);
}
