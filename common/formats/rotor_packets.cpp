/*
 * Translates the UDP packets of two rotor-control formats into a RotorRequest, and a bearing back
 * into their heading texts. Both readers let ReadDatagramXml flatten the packet, check the root
 * name and look up the elements they know with FindText. They build the request in a local and
 * copy it to the caller only with the verdict kTaken, so any other verdict leaves the caller's
 * request unchanged. Bearings in both directions pass through IntoCircle.
 */
#include "common/formats/rotor_packets.h"

#include <strings.h>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/formats/datagram_xml.h"

namespace {

RotorPacketVerdict VerdictOf(DatagramXmlFault fault) {
  switch (fault) {
    case DatagramXmlFault::kNone: return RotorPacketVerdict::kTaken;
    case DatagramXmlFault::kOversized: return RotorPacketVerdict::kOversized;
    case DatagramXmlFault::kForbidden: return RotorPacketVerdict::kForbidden;
    case DatagramXmlFault::kMalformed: break;
  }
  return RotorPacketVerdict::kMalformed;
}

// The text of the element at `path`; false when it is not there. Set
// `twice` when it is there more than once.
bool FindText(const std::vector<DatagramXmlElement>& elements, const char* path, std::string& text, bool& twice) {
  bool found = false;
  for (const auto& element : elements) {
    if (element.Path != path) continue;
    if (found) twice = true;
    text = element.Text;
    found = true;
  }
  return found;
}

// fmod keeps the sign of its argument, hence the correction: 370 gives 10, and -10 stays -10 and
// becomes 350.
double IntoCircle(double bearingDeg) {
  const double wrapped = std::fmod(bearingDeg, 360.0);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The bearing 0..360 rounded to tenths, 360.0 shown as 0.
long TenthsOfBearing(double bearingDeg) {
  // Rounding can reach the full circle again: 359.97 gives 3600 tenths, which becomes 0.
  const long tenths = std::lround(IntoCircle(bearingDeg) * 10);
  return tenths >= 3600 ? tenths - 3600 : tenths;
}

}  // namespace

// Accepts a sign, digits and an optional fraction after a point or comma, so "12,5" is 12.5 while
// "12.", ".5" and "1e2" are refused. `value` is written only on success. `outOfRange` is set only
// for a well-formed number outside the limits and never cleared, so the caller must start it as
// false.
bool ReadPacketNumber(const std::string& text, double minimum, double maximum, double& value, bool& outOfRange) {
  std::string number;
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number += text[at++];
  size_t digits = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') number += text[at++], ++digits;
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    number += '.';
    ++at;
    size_t decimals = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') number += text[at++], ++decimals;
    if (decimals == 0) return false;
  }
  // Longer than any angle: a number of thousands of digits is not one.
  if (at != text.size() || number.size() > 24) return false;
  const double read = std::strtod(number.c_str(), nullptr);
  if (!(read >= minimum && read <= maximum)) {
    outOfRange = true;
    return false;
  }
  value = read;
  return true;
}

RotorPacketVerdict ReadN1mmRotorPacket(const char* data, size_t size, const std::string& rotorName,
                                       RotorRequest& request) {
  std::vector<DatagramXmlElement> elements;
  if (const DatagramXmlFault fault = ReadDatagramXml(data, size, elements); fault != DatagramXmlFault::kNone)
    return VerdictOf(fault);
  // The list has at least its root here, since ReadDatagramXml reports an empty one as a fault.
  if (elements.front().Path != "N1MMRotor") return RotorPacketVerdict::kMalformed;

  bool twice = false;
  std::string name;
  std::string text;
  // A stop packet carries the rotor's name inside its stop element, a turn packet directly under
  // the root; the result selects the path used next.
  const bool stop = FindText(elements, "N1MMRotor/stop", text, twice);
  if (!FindText(elements, stop ? "N1MMRotor/stop/rotor" : "N1MMRotor/rotor", name, twice) || name.empty())
    return RotorPacketVerdict::kMalformed;
  RotorRequest read;
  bool outOfRange = false;
  if (stop) {
    read.Kind = RotorRequestKind::kStop;
    if (FindText(elements, "N1MMRotor/goazi", text, twice)) return RotorPacketVerdict::kMalformed;
  } else {
    read.Kind = RotorRequestKind::kTurn;
    double goAzimuth = 0;
    double offset = 0;
    double bidirectional = 0;
    if (!FindText(elements, "N1MMRotor/goazi", text, twice)) return RotorPacketVerdict::kMalformed;
    // The later fields are parsed even after this one fails, because each call stands before `&&
    // numbers`. A number out of range anywhere therefore decides the verdict: goazi "abc" with
    // offset 400 gives kOutOfRange.
    bool numbers = ReadPacketNumber(text, 0, 360, goAzimuth, outOfRange);
    if (FindText(elements, "N1MMRotor/offset", text, twice))
      numbers = ReadPacketNumber(text, -360, 360, offset, outOfRange) && numbers;
    if (FindText(elements, "N1MMRotor/bidirectional", text, twice))
      numbers = ReadPacketNumber(text, 0, 1, bidirectional, outOfRange) && numbers &&
                (bidirectional == 0 || bidirectional == 1);
    if (!numbers) return outOfRange ? RotorPacketVerdict::kOutOfRange : RotorPacketVerdict::kMalformed;
    // The sum can leave the circle: 350 with offset 20 is 370 and becomes 10.
    read.BearingDeg = IntoCircle(goAzimuth + offset);
    read.Bidirectional = bidirectional == 1;
  }
  // Waits until every lookup is done, so a repeat of any element read above counts.
  if (twice) return RotorPacketVerdict::kMalformed;
  // Compared last and without regard to case, so a faulty packet for another rotor is reported by
  // its fault and not as kOtherRotor.
  if (strcasecmp(name.c_str(), rotorName.c_str()) != 0) return RotorPacketVerdict::kOtherRotor;
  request = read;
  return RotorPacketVerdict::kTaken;
}

RotorPacketVerdict ReadPstRotatorPacket(const char* data, size_t size, RotorRequest& request) {
  std::vector<DatagramXmlElement> elements;
  if (const DatagramXmlFault fault = ReadDatagramXml(data, size, elements); fault != DatagramXmlFault::kNone)
    return VerdictOf(fault);
  if (elements.front().Path != "PST") return RotorPacketVerdict::kMalformed;

  bool twice = false;
  std::string text;
  RotorRequest read;
  bool outOfRange = false;
  // A stop goes first whatever else the packet holds, then a park.
  if (FindText(elements, "PST/STOP", text, twice)) {
    // The command must hold exactly "1"; a stop with any other text is malformed and does not fall
    // through to a park or azimuth in the same packet.
    if (text != "1") return RotorPacketVerdict::kMalformed;
    read.Kind = RotorRequestKind::kStop;
  } else if (FindText(elements, "PST/PARK", text, twice)) {
    if (text != "1") return RotorPacketVerdict::kMalformed;
    read.Kind = RotorRequestKind::kPark;
  } else if (FindText(elements, "PST/AZIMUTH", text, twice)) {
    if (!ReadPacketNumber(text, 0, 360, read.BearingDeg, outOfRange))
      return outOfRange ? RotorPacketVerdict::kOutOfRange : RotorPacketVerdict::kMalformed;
    read.Kind = RotorRequestKind::kTurn;
    // Changes only 360, which becomes 0, as the range was checked above.
    read.BearingDeg = IntoCircle(read.BearingDeg);
  } else if (elements.size() == 1 && elements.front().Text == "AZ?") {
    read.Kind = RotorRequestKind::kPositionQuery;
  } else {
    // A root with neither children nor text is malformed; any other content is a command this
    // reader does not know.
    return elements.size() > 1 || !elements.front().Text.empty() ? RotorPacketVerdict::kUnsupported
                                                                 : RotorPacketVerdict::kMalformed;
  }
  // Covers only the elements looked up: one STOP beside two AZIMUTH elements is still taken as a
  // stop.
  if (twice) return RotorPacketVerdict::kMalformed;
  request = read;
  return RotorPacketVerdict::kTaken;
}

// The bearing goes out in whole tenths: 123.4 degrees for a rotor named "A" gives "A @ 1234".
std::string N1mmHeadingPacket(const std::string& rotorName, double bearingDeg) {
  return rotorName + " @ " + std::to_string(TenthsOfBearing(bearingDeg));
}

std::string PstRotatorPositionReply(double bearingDeg) {
  // Whole degrees can round up to 360, which is sent as 0: 359.6 gives "AZ:0" and a carriage
  // return.
  const long degrees = std::lround(IntoCircle(bearingDeg));
  return "AZ:" + std::to_string(degrees >= 360 ? degrees - 360 : degrees) + "\r";
}
