#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/formats/wsjtx_datagram.h"
#include "tests/formats/wsjtx_builders.h"

namespace {
WsjtxDatagram Read(const WsjtxBytes& d) { return ReadWsjtxDatagram(d.Bytes.data(), d.Bytes.size()); }
}  // namespace

TEST(WsjtxDatagram, StatusGivesCallAndGridWhateverSenderAndSchema) {
  struct Case {
    WsjtxBytes Bytes;
    std::string Id, Call, Grid;
  };
  const Case cases[] = {
      {WsjtxStatus("JA1XYZ", "PM95"), "WSJT-X", "JA1XYZ", "PM95"},
      {WsjtxStatus("VK2ABC", "QF56", "WSJT-X", 3), "WSJT-X", "VK2ABC", "QF56"},
      {WsjtxStatus("K1ABC", "FN31pr", "JTDX"), "JTDX", "K1ABC", "FN31pr"},
      {WsjtxStatus("OH8X", "", "WSJT-X - IC7300"), "WSJT-X - IC7300", "OH8X", ""},
      {WsjtxStatus("", ""), "WSJT-X", "", ""},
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
  WsjtxBytes nullGrid = WsjtxStatusStart("K1ABC");
  nullGrid.Text("OH2XYZ").NullText().NullText();
  EXPECT_EQ(WsjtxDatagramKind::Status, Read(nullGrid).Kind);
  EXPECT_EQ("", Read(nullGrid).DxGrid);
  // An old version's Status, ending before the DE call: no grid at all.
  const WsjtxDatagram old = Read(WsjtxStatusStart("K1ABC"));
  EXPECT_EQ(WsjtxDatagramKind::Status, old.Kind);
  EXPECT_EQ("K1ABC", old.DxCall);
  EXPECT_FALSE(old.HasDxGrid);
}

TEST(WsjtxDatagram, OtherMessagesAndDamageAreToldApart) {
  EXPECT_EQ(WsjtxDatagramKind::Heartbeat, Read(WsjtxHeader(kWsjtxHeartbeatType).U32(3).Text("2.6.1").Text("")).Kind);
  EXPECT_EQ(WsjtxDatagramKind::OtherType, Read(WsjtxHeader(2).U8(1)).Kind);  // a decode
  EXPECT_EQ(WsjtxDatagramKind::OtherType, Read(WsjtxHeader(99)).Kind);
  EXPECT_EQ(WsjtxDatagramKind::UnknownSchema, Read(WsjtxStatus("K1ABC", "FN31", "WSJT-X", 4)).Kind);
  EXPECT_EQ(WsjtxDatagramKind::UnknownSchema, Read(WsjtxStatus("K1ABC", "FN31", "WSJT-X", 0)).Kind);

  WsjtxBytes wrongMagic = WsjtxStatus("K1ABC", "FN31");
  wrongMagic.Bytes[0] ^= 1;
  EXPECT_EQ(WsjtxDatagramKind::NotWsjtx, Read(wrongMagic).Kind);
  WsjtxBytes garbage;
  garbage.Bytes = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(WsjtxDatagramKind::NotWsjtx, Read(garbage).Kind);
  EXPECT_EQ(WsjtxDatagramKind::NotWsjtx, Read(WsjtxBytes{}).Kind);

  // Cut anywhere inside the fields read: truncated, and no call comes out.
  const WsjtxBytes whole = WsjtxStatus("K1ABC", "FN31");
  const size_t gridEnd = WsjtxStatusStart("K1ABC").Bytes.size() + 4 + 6 + 4 + 6 + 4 + 4;
  for (size_t cut = 8; cut < gridEnd; ++cut) {
    WsjtxBytes part;
    part.Bytes.assign(whole.Bytes.begin(), whole.Bytes.begin() + static_cast<long>(cut));
    const WsjtxDatagram d = Read(part);
    // The one clean cut is where an old version's Status ends.
    if (cut == WsjtxStatusStart("K1ABC").Bytes.size()) {
      EXPECT_EQ(WsjtxDatagramKind::Status, d.Kind);
      continue;
    }
    EXPECT_EQ(WsjtxDatagramKind::Truncated, d.Kind) << "cut at " << cut;
    EXPECT_EQ("", d.DxCall);
  }
  // A length that claims more than is there, up to the null text's value less one.
  WsjtxBytes huge = WsjtxHeader(kWsjtxStatusType);
  huge.U64(14074000).Text("FT8").U32(0xfffffffe).Text("K1ABC");
  EXPECT_EQ(WsjtxDatagramKind::Truncated, Read(huge).Kind);
}
