// The UDP ports that logging programs turn the rotator through: N1MM
// Logger+'s rotor packets (and the heading sent back to it) and
// PstRotator's commands (and its position query answered). The ports are
// opened when the follow screen first shows and stay open to the end;
// packets that come while another screen shows are not acted on, only
// counted, and the counts go to standard error at the end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/formats/rotor_packets.h"

enum class LoggerKind { kN1mm, kPstRotator };

struct LoggerRequest {
  LoggerKind From = LoggerKind::kN1mm;
  RotorRequest Request;
};

// Opens the two ports of the settings the first time; later calls do
// nothing. A port that cannot be opened is told by LoggerPortProblems.
void OpenLoggerPorts();
// The ports that could not be opened, one line each (CP437, at most 78
// cells: "N1MM 127.0.0.1:12040: Address already in use"); empty when both
// are open.
std::vector<std::string> LoggerPortProblems();
// The descriptors of the open ports, for a wait on them.
std::vector<int> LoggerPortDescriptors();

// Reads every datagram waiting. With `acting` (the follow screen) the turns,
// stops and parks are put in `requests` in the order they came, and a
// position query is answered with `headingDeg`; otherwise they are only
// counted. What cannot be taken is counted by its reason.
void TakeLoggerPackets(bool acting, double headingDeg, std::vector<LoggerRequest>& requests);
// The heading for N1MM Logger+, sent when it changed by a tenth of a degree
// or more and at least every 15 s, to the address of the last N1MM packet
// (before one, to the address the port listens on); `nowMs` on the
// platform clock.
void SendLoggerHeading(double headingDeg, uint64_t nowMs);
// The counts of the packets, one line a port that got any ("palloke: N1MM
// 127.0.0.1:12040: 3 taken, 2 ignored (1 malformed, 1 for another rotor), 4
// outside the follow screen"), for standard error at the end.
std::string LoggerPacketCounts();
// The logger's name in messages ("N1MM", "PstRotator").
const char* LoggerName(LoggerKind kind);
// The follow screen's box line for a logger's heading: "N1MM  123.4",
// "PstRot  200.0" (at most 13 cells).
std::string LoggerBoxLine(LoggerKind kind, double bearingDeg);
