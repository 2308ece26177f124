// What logging programs send a rotator program over UDP, read into one
// request each: N1MM Logger+'s rotor packets and PstRotator's commands.
//
//   N1MM Logger+  <N1MMRotor><rotor>NAME</rotor><goazi>123.4</goazi>
//                 <offset>0.0</offset><bidirectional>0</bidirectional>
//                 <freqband>14.0</freqband></N1MMRotor>           turn
//                 <N1MMRotor><stop><rotor>NAME</rotor>
//                 <freqband>14.0</freqband></stop></N1MMRotor>    stop
//   PstRotator    <PST><AZIMUTH>123</AZIMUTH></PST>               turn
//                 <PST><STOP>1</STOP></PST>                       stop
//                 <PST><PARK>1</PARK></PST>                       park
//                 <PST>AZ?</PST>                                  where is it?
//
// No socket, no global state: any bytes may come in, and what is not a
// request of these forms is told apart by the reason it was not taken.
#pragma once
#include <cstddef>
#include <string>

enum class RotorRequestKind { kTurn, kStop, kPark, kPositionQuery };

struct RotorRequest {
  RotorRequestKind Kind = RotorRequestKind::kStop;
  double BearingDeg = 0;       // kTurn: 0..360 (N1MM: goazi plus offset, brought into 0..360)
  bool Bidirectional = false;  // kTurn: either end of the beam will do (N1MM's bidirectional 1)
};

enum class RotorPacketVerdict {
  kTaken,
  kOversized,    // larger than a packet, or a text, depth or element count over its limit
  kForbidden,    // a DTD, entities, comments, CDATA
  kMalformed,    // not XML, another root, a field missing, twice, or not a number
  kOutOfRange,   // a number outside its range (NaN and infinities are not numbers)
  kOtherRotor,   // an N1MM packet for a rotor of another name
  kUnsupported,  // a well-formed command this program does not do (PstRotator's EL?, QRA, ...)
};

// `rotorName` is the name this program answers to (compared without regard
// to letter case).
RotorPacketVerdict ReadN1mmRotorPacket(const char* data, size_t size, const std::string& rotorName,
                                       RotorRequest& request);
RotorPacketVerdict ReadPstRotatorPacket(const char* data, size_t size, RotorRequest& request);

// A packet number: an optional sign, digits, and a decimal point or comma
// with digits; nothing else (no exponent, no NaN or infinity). False when it
// is not one or lies outside minimum..maximum.
bool ReadPacketNumber(const std::string& text, double minimum, double maximum, double& value, bool& outOfRange);

// The heading as N1MM Logger+ takes it from a rotor program: "NAME @ 1234",
// the bearing 0..359.9 in tenths of a degree, without leading zeros.
std::string N1mmHeadingPacket(const std::string& rotorName, double bearingDeg);
// PstRotator's answer to its position query: "AZ:123" and a CR, whole
// degrees 0..359 (clients read the number as an integer).
std::string PstRotatorPositionReply(double bearingDeg);
