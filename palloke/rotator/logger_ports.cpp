/*
 * Receives the loggers' datagrams on two UDP ports, turns the accepted ones into requests for the
 * caller, and sends the antenna's heading back. State for both ports sits in one static object,
 * filled by OpenLoggerPorts, which has to run before packets can arrive. TakeLoggerPackets drains
 * N1MM first and then PstRotator, counting each datagram by its verdict, or as outside when the
 * caller is not acting. The address of the last accepted N1MM packet is kept there for
 * SendLoggerHeading, and the counts end up in the text of LoggerPacketCounts.
 */
#include "palloke/rotator/logger_ports.h"

#include <cmath>
#include <cstdlib>

#include "common/formats/datagram_xml.h"
#include "palloke/rotator/rotator_settings.h"
#include "platform/udp_endpoint.h"

namespace {

// N1MM Logger+'s own rotor program sends its heading about this often.
constexpr uint64_t kHeadingIntervalMs = 15000;
// Datagrams read in one call: a flood cannot hold the screen.
constexpr int kDatagramsPerCall = 64;

// Sizes the Counts array, so it holds only while kUnsupported is the last verdict: one added after
// it would index past the end.
constexpr int kVerdictCount = static_cast<int>(RotorPacketVerdict::kUnsupported) + 1;

struct LoggerPort {
  explicit LoggerPort(LoggerKind kind) : Kind(kind) {}
  LoggerKind Kind;
  std::string Where;  // HOST:PORT as set
  UdpEndpoint Endpoint;
  std::string Problem;
  int ReplyPort = 0;  // where the answers go: N1MM's heading port, PstRotator's port + 1
  long Counts[kVerdictCount] = {};
  long Outside = 0;
};

struct LoggerPorts {
  bool Opened = false;
  LoggerPort N1mm{LoggerKind::kN1mm};
  LoggerPort Pst{LoggerKind::kPstRotator};
  std::string RotorName;
  bool HeadingSent = false;
  long LastHeadingTenths = 0;
  uint64_t LastHeadingMs = 0;
  bool N1mmPeerKnown = false;
  UdpPeer N1mmPeer;
};

// Built on the first call and kept until the program ends, so the sockets, counts and last heading
// outlive the screens that use them.
LoggerPorts& Ports() {
  static LoggerPorts ports;
  return ports;
}

void OpenPort(LoggerPort& port, const LoggerPortSetting& setting) {
  // A host containing a colon is an IPv6 address; the brackets keep its colons apart from the one
  // before the port, as in [::1]:12040.
  port.Where = setting.Host.find(':') != std::string::npos ? "[" + setting.Host + "]:" + std::to_string(setting.Port)
                                                           : setting.Host + ":" + std::to_string(setting.Port);
  if (!port.Endpoint.Open(setting.Host, setting.Port, port.Problem)) return;
  port.Problem.clear();
}

const char* VerdictName(RotorPacketVerdict verdict) {
  switch (verdict) {
    case RotorPacketVerdict::kTaken: return "taken";
    case RotorPacketVerdict::kOversized: return "too long";
    case RotorPacketVerdict::kForbidden: return "with a DTD or entities";
    case RotorPacketVerdict::kMalformed: return "malformed";
    case RotorPacketVerdict::kOutOfRange: return "out of range";
    case RotorPacketVerdict::kOtherRotor: return "for another rotor";
    case RotorPacketVerdict::kUnsupported: return "not supported";
  }
  return "?";
}

void TakeFrom(LoggerPort& port, bool acting, double headingDeg, std::vector<LoggerRequest>& requests) {
  LoggerPorts& ports = Ports();
  std::string datagram;
  UdpPeer from;
  // The count is tested before Receive, so once 64 datagrams are read no further one is taken off
  // the socket and lost; the next call goes on from there.
  for (int i = 0; i < kDatagramsPerCall && port.Endpoint.Receive(datagram, from, kDatagramXmlMaxBytes); ++i) {
    // Outside the follow screen the datagram is read and dropped unparsed. It must still be read,
    // or an old turn command would wait in the socket and be obeyed when that screen returns.
    if (!acting) {
      ++port.Outside;
      continue;
    }
    LoggerRequest request;
    request.From = port.Kind;
    const RotorPacketVerdict verdict =
        port.Kind == LoggerKind::kN1mm
            ? ReadN1mmRotorPacket(datagram.data(), datagram.size(), ports.RotorName, request.Request)
            : ReadPstRotatorPacket(datagram.data(), datagram.size(), request.Request);
    // Counted before the filtering below, so a position query also counts as taken though it never
    // reaches requests.
    ++port.Counts[static_cast<int>(verdict)];
    if (verdict != RotorPacketVerdict::kTaken) continue;
    // Only an accepted packet gets this far, so one that is malformed or meant for another rotor
    // cannot redirect the heading.
    if (port.Kind == LoggerKind::kN1mm) {
      // The heading goes back to the logger that turns the rotor.
      ports.N1mmPeer = from;
      ports.N1mmPeerKnown = true;
    }
    if (request.Request.Kind == RotorRequestKind::kPositionQuery) {
      port.Endpoint.SendTo(from, port.ReplyPort, PstRotatorPositionReply(headingDeg));
      continue;
    }
    requests.push_back(request);
  }
}

std::string CountsLine(const LoggerPort& port) {
  long ignored = 0;
  std::string reasons;
  // Starts at 1 because index 0 is kTaken; the other verdicts add up to the ignored total and give
  // its reasons.
  for (int v = 1; v < kVerdictCount; ++v) {
    if (port.Counts[v] == 0) continue;
    ignored += port.Counts[v];
    reasons += (reasons.empty() ? "" : ", ") + std::to_string(port.Counts[v]) + " " +
               VerdictName(static_cast<RotorPacketVerdict>(v));
  }
  const long taken = port.Counts[0];
  if (taken == 0 && ignored == 0 && port.Outside == 0) return "";
  std::string line =
      std::string("palloke: ") + LoggerName(port.Kind) + " " + port.Where + ": " + std::to_string(taken) + " taken";
  if (ignored > 0) line += ", " + std::to_string(ignored) + " ignored (" + reasons + ")";
  if (port.Outside > 0) line += ", " + std::to_string(port.Outside) + " outside the follow screen";
  return line + "\n";
}

}  // namespace

const char* LoggerName(LoggerKind kind) { return kind == LoggerKind::kN1mm ? "N1MM" : "PstRotator"; }

std::string LoggerBoxLine(LoggerKind kind, double bearingDeg) {
  // The inner fmod may be negative, so a turn is added and the result wrapped again: -160 gives
  // 200.0. The last modulo catches rounding up to a full circle: 359.97 becomes 3600 tenths and
  // shows as 0.0, not 360.0.
  const long tenths = std::lround(std::fmod(std::fmod(bearingDeg, 360.0) + 360.0, 360.0) * 10) % 3600;
  return std::string(kind == LoggerKind::kN1mm ? "N1MM" : "PstRot") + "  " + std::to_string(tenths / 10) + "." +
         std::to_string(tenths % 10);
}

void OpenLoggerPorts() {
  LoggerPorts& ports = Ports();
  if (ports.Opened) return;
  // Set before the ports are tried, so one that fails to open is not tried again on later calls;
  // its Problem text stays for LoggerPortProblems.
  ports.Opened = true;
  ports.RotorName = N1mmRotorNameSetting();
  ports.N1mm.ReplyPort = N1mmHeadingPortSetting();
  const LoggerPortSetting pst = PstRotatorPortSetting();
  ports.Pst.ReplyPort = pst.Port + 1;
  OpenPort(ports.N1mm, N1mmPortSetting());
  OpenPort(ports.Pst, pst);
}

std::vector<std::string> LoggerPortProblems() {
  std::vector<std::string> problems;
  for (const LoggerPort* port : {&Ports().N1mm, &Ports().Pst}) {
    // Before OpenLoggerPorts has run, a closed port is no problem, only one not yet tried.
    if (!Ports().Opened || port->Endpoint.IsOpen()) continue;
    std::string line = std::string(LoggerName(port->Kind)) + " " + port->Where + ": " + port->Problem;
    // Outside text is shown, not obeyed; the row has its room.
    for (char& c : line) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    }
    problems.push_back(line.substr(0, 78));
  }
  return problems;
}

std::vector<int> LoggerPortDescriptors() {
  std::vector<int> descriptors;
  for (const LoggerPort* port : {&Ports().N1mm, &Ports().Pst}) {
    if (port->Endpoint.IsOpen()) descriptors.push_back(port->Endpoint.Descriptor());
  }
  return descriptors;
}

void TakeLoggerPackets(bool acting, double headingDeg, std::vector<LoggerRequest>& requests) {
  TakeFrom(Ports().N1mm, acting, headingDeg, requests);
  TakeFrom(Ports().Pst, acting, headingDeg, requests);
}

void SendLoggerHeading(double headingDeg, uint64_t nowMs) {
  LoggerPorts& ports = Ports();
  if (!ports.N1mm.Endpoint.IsOpen() || !std::isfinite(headingDeg)) return;
  const std::string packet = N1mmHeadingPacket(ports.RotorName, headingDeg);
  // Read back from the packet's own text, so the comparison uses the value as rounded for sending
  // and a smaller movement does not cause another packet.
  const long tenths = std::atol(packet.c_str() + packet.rfind(' ') + 1);
  // With 1234 sent at 0 ms, the same 1234 at 5000 ms is held back and goes out again from 15000
  // ms; 1235 at 5000 ms goes out at once.
  if (ports.HeadingSent && tenths == ports.LastHeadingTenths && nowMs - ports.LastHeadingMs < kHeadingIntervalMs)
    return;
  const UdpPeer to = ports.N1mmPeerKnown ? ports.N1mmPeer : ports.N1mm.Endpoint.LocalPeer(ports.N1mm.ReplyPort);
  ports.N1mm.Endpoint.SendTo(to, ports.N1mm.ReplyPort, packet);
  ports.HeadingSent = true;
  ports.LastHeadingTenths = tenths;
  ports.LastHeadingMs = nowMs;
}

std::string LoggerPacketCounts() {
  // Packets that came after the last screen that acted on them are counted too.
  std::vector<LoggerRequest> none;
  TakeLoggerPackets(false, 0, none);
  return CountsLine(Ports().N1mm) + CountsLine(Ports().Pst);
}
