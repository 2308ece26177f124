#include "palloke/rotator/rotator_settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/udp_endpoint.h"

namespace {

constexpr int kN1mmDefaultPort = 12040;
constexpr int kN1mmDefaultHeadingPort = 13010;
constexpr int kPstRotatorDefaultPort = 12000;
constexpr size_t kRotorNameLimit = 32;

// The value of `name`, or empty when it is not set.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

[[noreturn]] void Refuse(const char* name, const char* what, const std::string& value) {
  std::fprintf(stderr, "palloke: %s must be %s, not \"%s\"\n", name, what, value.c_str());
  std::exit(2);
}

bool ReadBearing(const std::string& text, double& bearingDeg) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(value >= 0 && value <= 360)) return false;
  bearingDeg = value;
  return true;
}

bool ReadPort(const std::string& text, int& port) {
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
  const std::string value = Setting(name);
  LoggerPortSetting setting{"127.0.0.1", defaultPort};
  if (value.empty()) return setting;
  if (!SplitHostAndPort(value, setting.Host, setting.Port) || setting.Port > highestPort || !NumericHost(setting.Host))
    Refuse(name, what, value);
  return setting;
}

bool NameFits(const std::string& name) {
  if (name.empty() || name.size() > kRotorNameLimit) return false;
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == '&') return false;
  }
  return true;
}

}  // namespace

void CheckRotatorSettings() {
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
  const std::string value = Setting("PALLOKE_ROTATOR_RANGE");
  if (value.empty()) return false;
  if (!ParseAzimuthRange(value, range))
    Refuse("PALLOKE_ROTATOR_RANGE", "MIN:MAX in degrees (MIN below MAX, within -360...720)", value);
  return true;
}

bool ParkBearingSetting(double& bearingDeg) {
  const std::string value = Setting("PALLOKE_PARK");
  if (value.empty()) return false;
  if (!ReadBearing(value, bearingDeg)) Refuse("PALLOKE_PARK", "a bearing 0...360", value);
  return true;
}

LoggerPortSetting N1mmPortSetting() {
  return PortSetting("PALLOKE_N1MM", kN1mmDefaultPort, 65535,
                     "HOST:PORT (a numeric address or localhost, a port 1...65535)");
}

std::string N1mmRotorNameSetting() {
  const std::string value = Setting("PALLOKE_N1MM_ROTOR");
  if (value.empty()) return "PALLOKE";
  if (!NameFits(value)) Refuse("PALLOKE_N1MM_ROTOR", "a name of 1...32 characters without < > &", value);
  return value;
}

int N1mmHeadingPortSetting() {
  const std::string value = Setting("PALLOKE_N1MM_HEADING_PORT");
  int port = kN1mmDefaultHeadingPort;
  if (!value.empty() && !ReadPort(value, port)) Refuse("PALLOKE_N1MM_HEADING_PORT", "a port 1...65535", value);
  return port;
}

LoggerPortSetting PstRotatorPortSetting() {
  return PortSetting("PALLOKE_PSTROTATOR", kPstRotatorDefaultPort, 65534,
                     "HOST:PORT (a numeric address or localhost, a port 1...65534)");
}
