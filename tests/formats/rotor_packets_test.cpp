// The loggers' rotor packets: what turns, stops, parks or asks, and what is
// refused and why.
#include "common/formats/rotor_packets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PacketCase {
  // Becomes a std::string when it is read, so a row cannot carry a NUL byte: the text would end
  // there.
  const char* Packet;
  RotorPacketVerdict Verdict;
  RotorRequestKind Kind;  // when taken
  double BearingDeg;      // when a turn is taken
};

// The reader is told the name of its own rotator, here "Beam"; a packet that names another gets
// kOtherRotor.
RotorPacketVerdict ReadN1mm(const std::string& packet, RotorRequest& request) {
  return ReadN1mmRotorPacket(packet.data(), packet.size(), "Beam", request);
}

RotorPacketVerdict ReadPst(const std::string& packet, RotorRequest& request) {
  return ReadPstRotatorPacket(packet.data(), packet.size(), request);
}

// Takes either reader through the function pointer, which is why both wrappers have the same
// signature. The checks are EXPECTs, so one failing row does not hide the rows after it.
void ExpectCases(RotorPacketVerdict (*read)(const std::string&, RotorRequest&), const PacketCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const PacketCase& c = cases[i];
    RotorRequest request;
    // A mark that no row expects as a bearing: if it is still there after a refusal, the reader
    // did not write a bearing before it found the fault.
    request.BearingDeg = -1;
    EXPECT_EQ(read(c.Packet, request), c.Verdict) << c.Packet;
    // Kind and BearingDeg of a refused row are fillers and are not compared.
    if (c.Verdict != RotorPacketVerdict::kTaken) {
      EXPECT_EQ(request.BearingDeg, -1) << "a refused packet left a request: " << c.Packet;
      continue;
    }
    EXPECT_EQ(request.Kind, c.Kind) << c.Packet;
    // A stop, park or position query carries no bearing, so its 0 in the table is not compared.
    if (c.Kind == RotorRequestKind::kTurn) {
      // The offset is added in floating point, so the bearing is compared with a small tolerance.
      EXPECT_NEAR(request.BearingDeg, c.BearingDeg, 1e-9) << c.Packet;
    }
  }
}

constexpr auto kTaken = RotorPacketVerdict::kTaken;
constexpr auto kMalformed = RotorPacketVerdict::kMalformed;
constexpr auto kOutOfRange = RotorPacketVerdict::kOutOfRange;
constexpr auto kForbidden = RotorPacketVerdict::kForbidden;
constexpr auto kTurn = RotorRequestKind::kTurn;
constexpr auto kStop = RotorRequestKind::kStop;

TEST(RotorPackets, N1mmTurnsAndStops) {
  // The bearing is goazi plus offset, brought into 0 up to but not including 360: 350 + 20 = 370
  // gives 10, 10 - 20.5 = -10.5 gives 349.5, and 360 gives 0. The wrap is for the sum alone: a
  // goazi of 360.1 or -1 is refused as it stands. The rotor's name matches in either case, and a
  // decimal comma is read as a point. The "Be\x01" literal is split so that the 'a' after it is
  // not taken as a hex digit.
  const PacketCase cases[] = {
      {"<N1MMRotor><rotor>Beam</rotor><goazi>123.4</goazi><offset>0.0</offset><bidirectional>0</bidirectional>"
       "<freqband>14.0</freqband></N1MMRotor>",
       kTaken, kTurn, 123.4},
      // As N1MM writes them: indented, with line ends, and a declaration.
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<N1MMRotor>\r\n  <rotor>beam</rotor>\r\n  <goazi>55,0</goazi>\r\n"
       "</N1MMRotor>\r\n",
       kTaken, kTurn, 55},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>350</goazi><offset>20</offset></N1MMRotor>", kTaken, kTurn, 10},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>10</goazi><offset>-20.5</offset></N1MMRotor>", kTaken, kTurn, 349.5},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>360</goazi></N1MMRotor>", kTaken, kTurn, 0},
      {"<N1MMRotor><stop><rotor>Beam</rotor><freqband>21.0</freqband></stop></N1MMRotor>", kTaken, kStop, 0},
      {"<N1MMRotor><stop><rotor>Other</rotor></stop></N1MMRotor>", RotorPacketVerdict::kOtherRotor, kStop, 0},
      {"<N1MMRotor><rotor>Other</rotor><goazi>12</goazi></N1MMRotor>", RotorPacketVerdict::kOtherRotor, kTurn, 0},
      // Numbers: out of range, not numbers at all.
      {"<N1MMRotor><rotor>Beam</rotor><goazi>360.1</goazi></N1MMRotor>", kOutOfRange, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>-1</goazi></N1MMRotor>", kOutOfRange, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>12</goazi><offset>400</offset></N1MMRotor>", kOutOfRange, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>NaN</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>inf</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>1e2</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>12.</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi></goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>12</goazi><bidirectional>2</bidirectional></N1MMRotor>", kOutOfRange,
       kTurn, 0},
      // Missing, doubled or foreign fields.
      {"<N1MMRotor><rotor>Beam</rotor></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><goazi>12</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>12</goazi><goazi>200</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<N1MMRotor><stop><rotor>Beam</rotor></stop><goazi>12</goazi></N1MMRotor>", kMalformed, kTurn, 0},
      {"<PST><AZIMUTH>12</AZIMUTH></PST>", kMalformed, kTurn, 0},
      // Not XML, or XML with what a packet never needs.
      {"", kMalformed, kTurn, 0},
      {"Beam @ 1230", kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>12</goazi>", kMalformed, kTurn, 0},
      {"<!DOCTYPE N1MMRotor [<!ENTITY a \"12\">]><N1MMRotor><rotor>Beam</rotor><goazi>&a;</goazi></N1MMRotor>",
       kForbidden, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi>&#49;2</goazi></N1MMRotor>", kForbidden, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><!-- x --><goazi>12</goazi></N1MMRotor>", kForbidden, kTurn, 0},
      {"<N1MMRotor><rotor>Beam</rotor><goazi><![CDATA[12]]></goazi></N1MMRotor>", kForbidden, kTurn, 0},
      {"<N1MMRotor><rotor>Be\x01"
       "am</rotor><goazi>12</goazi></N1MMRotor>",
       kMalformed, kTurn, 0},
      {"<N1MMRotor><rotor>B\xff</rotor><goazi>12</goazi></N1MMRotor>", kMalformed, kTurn, 0},
  };
  ExpectCases(ReadN1mm, cases, std::size(cases));
}

TEST(RotorPackets, N1mmBidirectionalIsKept) {
  // One request serves both reads on purpose: the first leaves Bidirectional true, so the second,
  // whose packet lacks the field, passes only if the reader sets it back to false.
  RotorRequest request;
  ASSERT_EQ(
      ReadN1mm("<N1MMRotor><rotor>Beam</rotor><goazi>300</goazi><bidirectional>1</bidirectional></N1MMRotor>", request),
      kTaken);
  EXPECT_TRUE(request.Bidirectional);
  ASSERT_EQ(ReadN1mm("<N1MMRotor><rotor>Beam</rotor><goazi>300</goazi></N1MMRotor>", request), kTaken);
  EXPECT_FALSE(request.Bidirectional);
}

TEST(RotorPackets, PstRotatorCommands) {
  // A stop wins over an azimuth in the same packet, and an elevation beside an azimuth is passed
  // over. STOP has to hold 1; with 0 the packet is malformed, not a turn or a stop. Well-formed
  // requests outside the program's use, such as EL?, are unsupported, which keeps them apart from
  // malformed ones. The root's name is matched with its case, so "pst" is refused.
  const PacketCase cases[] = {
      {"<PST><AZIMUTH>200</AZIMUTH></PST>", kTaken, kTurn, 200},
      {"<PST><AZIMUTH>85.5</AZIMUTH><ELEVATION>10</ELEVATION></PST>", kTaken, kTurn, 85.5},
      {"<PST><STOP>1</STOP></PST>", kTaken, kStop, 0},
      {"<PST><AZIMUTH>85</AZIMUTH><STOP>1</STOP></PST>", kTaken, kStop, 0},
      {"<PST><PARK>1</PARK></PST>", kTaken, RotorRequestKind::kPark, 0},
      {"<PST>AZ?</PST>", kTaken, RotorRequestKind::kPositionQuery, 0},
      {"<PST>EL?</PST>", RotorPacketVerdict::kUnsupported, kTurn, 0},
      {"<PST><QRA>KP20LE</QRA></PST>", RotorPacketVerdict::kUnsupported, kTurn, 0},
      {"<PST><AZIMUTH>361</AZIMUTH></PST>", kOutOfRange, kTurn, 0},
      {"<PST><AZIMUTH>-0.5</AZIMUTH></PST>", kOutOfRange, kTurn, 0},
      {"<PST><AZIMUTH>nan</AZIMUTH></PST>", kMalformed, kTurn, 0},
      {"<PST><AZIMUTH>12</AZIMUTH><AZIMUTH>13</AZIMUTH></PST>", kMalformed, kTurn, 0},
      {"<PST><STOP>0</STOP></PST>", kMalformed, kTurn, 0},
      {"<PST></PST>", kMalformed, kTurn, 0},
      {"<PST><AZIMUTH>12</AZIMUTH>", kMalformed, kTurn, 0},
      {"<pst><AZIMUTH>12</AZIMUTH></pst>", kMalformed, kTurn, 0},
      {"<PST><AZIMUTH>&lt;</AZIMUTH></PST>", kForbidden, kTurn, 0},
  };
  ExpectCases(ReadPst, cases, std::size(cases));
}

TEST(RotorPackets, LimitsOfSizeAndShape) {
  RotorRequest request;
  // One byte over the datagram limit, though well-formed.
  std::string big = "<PST><AZIMUTH>12</AZIMUTH></PST>";
  // The packet is 32 bytes, so 2048 - 32 + 1 = 2017 spaces go in after "<PST>" and make it 2049.
  big.insert(5, std::string(2048 - big.size() + 1, ' '));
  EXPECT_EQ(ReadPst(big, request), RotorPacketVerdict::kOversized);
  // One space less gives exactly 2048 bytes, the longest packet that is taken. The spaces
  // themselves do no harm.
  big.erase(5, 1);
  EXPECT_EQ(ReadPst(big, request), kTaken);
  // A name of 65 characters is refused for its length before it is compared; otherwise the verdict
  // would be kOtherRotor.
  EXPECT_EQ(ReadN1mm("<N1MMRotor><rotor>" + std::string(65, 'x') + "</rotor><goazi>1</goazi></N1MMRotor>", request),
            RotorPacketVerdict::kOversized);
  // Five elements deep, counting the root; the depth is refused before the unknown names matter.
  EXPECT_EQ(ReadPst("<PST><a><b><c><d>1</d></c></b></a></PST>", request), RotorPacketVerdict::kOversized);
  std::string many = "<PST>";
  // 30 empty elements make a packet of 131 bytes, far below the datagram limit, so it is their
  // number that is refused.
  for (int i = 0; i < 30; ++i) many += "<X/>";
  EXPECT_EQ(ReadPst(many + "</PST>", request), RotorPacketVerdict::kOversized);
  // A number of many digits is no angle.
  EXPECT_EQ(ReadPst("<PST><AZIMUTH>" + std::string(40, '0') + "1</AZIMUTH></PST>", request), kMalformed);
}

TEST(RotorPackets, AnswersAsTheLoggersReadThem) {
  // The N1MM heading is in whole tenths of a degree without a point: 123.0 becomes 1230, and 36
  // becomes 360, which is not north.
  EXPECT_EQ(N1mmHeadingPacket("Beam", 123.0), "Beam @ 1230");
  EXPECT_EQ(N1mmHeadingPacket("Beam", 36), "Beam @ 360");
  EXPECT_EQ(N1mmHeadingPacket("Beam", 0.04), "Beam @ 0");
  // Rounding comes before the last wrap: 359.96 rounds to 3600 tenths, which must go out as 0.
  EXPECT_EQ(N1mmHeadingPacket("Beam", 359.96), "Beam @ 0");
  // Rotators whose range passes north or begins below it report such azimuths: 370 is 10 degrees,
  // sent as 100, and -160 is 200 degrees, sent as 2000.
  EXPECT_EQ(N1mmHeadingPacket("Beam", 370), "Beam @ 100");
  EXPECT_EQ(N1mmHeadingPacket("Beam", -160), "Beam @ 2000");
  // This reply is in whole degrees and ends with a carriage return. It wraps after rounding as
  // well: 359.6 rounds to 360 and is sent as 0.
  EXPECT_EQ(PstRotatorPositionReply(200.4), "AZ:200\r");
  EXPECT_EQ(PstRotatorPositionReply(359.6), "AZ:0\r");
  EXPECT_EQ(PstRotatorPositionReply(-160), "AZ:200\r");
}

}  // namespace
