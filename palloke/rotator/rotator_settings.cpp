/*
 * Reads each rotator and logger-port setting, checks its text and hands back a typed value, or
 * ends the program through Refuse when the text cannot be taken. CheckRotatorSettings calls the
 * readers for that effect alone and drops their results. Nothing is cached here: a reader parses
 * its setting again at each call. The two HOST:PORT settings share PortSetting and differ in
 * default and highest port.
 */
#include "palloke/rotator/rotator_settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cmath>
#include <cstdlib>

#include "common/settings.h"
#include "palloke/rotator/antenna_turning.h"
#include "platform/pc.h"
#include "platform/udp_endpoint.h"

namespace {

constexpr int kN1mmDefaultPort = 12040;
constexpr int kN1mmDefaultHeadingPort = 13010;
constexpr int kPstRotatorDefaultPort = 12000;
constexpr size_t kRotorNameLimit = 32;

// The text in what completes "is not ...", so callers pass a noun phrase. Because this never
// returns, callers need no fallback value after it.
[[noreturn]] void Refuse(const SettingValue& value, const char* what) {
  RefuseSetting(value, std::string("is not ") + what);
}

bool ReadBearing(const std::string& text, double& bearingDeg) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Writing the range test as a negated pass also refuses NaN, which strtod reads from "nan".
  // "90x" stops at the x and is refused; bearingDeg keeps its old value on failure.
  if (text.empty() || *end != '\0' || !(value >= 0 && value <= 360)) return false;
  bearingDeg = value;
  return true;
}

bool ReadPort(const std::string& text, int& port) {
  // Five digits at most keep atoi within int: 99999 converts and then fails the range test, while
  // a sign or space never gets that far.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  port = std::atoi(text.c_str());
  return port >= 1 && port <= 65535;
}

// No name is looked up for a port of ours: a numeric address or localhost.
bool NumericHost(const std::string& host) {
  unsigned char address[sizeof(in6_addr)];
  return host == "localhost" || inet_pton(AF_INET, host.c_str(), address) == 1 ||
         inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// The reply port of PstRotator's is the port + 1, so 65535 is not taken.
LoggerPortSetting PortSetting(const char* name, int defaultPort, int highestPort, const char* what) {
  const SettingValue value = Setting(name);
  LoggerPortSetting setting{"127.0.0.1", defaultPort};
  if (!value.Given()) return setting;
  if (!SplitHostAndPort(value.Text, setting.Host, setting.Port) || setting.Port > highestPort ||
      !NumericHost(setting.Host))
    Refuse(value, what);
  return setting;
}

bool NameFits(const std::string& name) {
  if (name.empty() || name.size() > kRotorNameLimit) return false;
  for (const unsigned char c : name) {
    // The bytes are unsigned, so UTF-8 bytes from 0x80 up pass; the limit above counts bytes, and
    // a two-byte letter uses two of the 32.
    if (c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == '&') return false;
  }
  return true;
}

}  // namespace

void CheckRotatorSettings() {
  CheckPortSettings();
  RotatorTimeoutMs();
  RotatorRange range;
  RotatorRangeSetting(range);
  double park = 0;
  ParkBearingSetting(park);
  N1mmPortSetting();
  N1mmRotorNameSetting();
  N1mmHeadingPortSetting();
  PstRotatorPortSetting();
}

bool RotatorRangeSetting(RotatorRange& range) {
  const SettingValue value = Setting("rotator-range");
  if (!value.Given()) return false;
  if (!ParseAzimuthRange(value.Text, range)) Refuse(value, "MIN:MAX in degrees (MIN below MAX, within -360...720)");
  return true;
}

bool ParkBearingSetting(double& bearingDeg) {
  const SettingValue value = Setting("park");
  if (!value.Given()) return false;
  if (!ReadBearing(value.Text, bearingDeg)) Refuse(value, "a bearing 0...360");
  return true;
}

LoggerPortSetting N1mmPortSetting() {
  return PortSetting("n1mm", kN1mmDefaultPort, 65535, "HOST:PORT (a numeric address or localhost, a port 1...65535)");
}

std::string N1mmRotorNameSetting() {
  const SettingValue value = Setting("n1mm-rotor");
  if (!value.Given()) return "PALLOKE";
  if (!NameFits(value.Text)) Refuse(value, "a name of 1...32 characters without < > &");
  return value.Text;
}

int N1mmHeadingPortSetting() {
  const SettingValue value = Setting("n1mm-heading-port");
  int port = kN1mmDefaultHeadingPort;
  // An unset setting skips ReadPort, which leaves the default in port.
  if (value.Given() && !ReadPort(value.Text, port)) Refuse(value, "a port 1...65535");
  return port;
}

LoggerPortSetting PstRotatorPortSetting() {
  return PortSetting("pstrotator", kPstRotatorDefaultPort, 65534,
                     "HOST:PORT (a numeric address or localhost, a port 1...65534)");
}
