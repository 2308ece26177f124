/*
 * Stateless parsing of daemon text: callers append received bytes to a buffer, take off one line
 * at a time and hand it to the number parsers, which leave their output untouched on failure.
 */
#include "platform/devices/rotctld_reply.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

bool TakeReplyLine(std::string& buffer, std::string& line) {
  const size_t end = buffer.find('\n');
  if (end == std::string::npos) return false;
  line = buffer.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  buffer.erase(0, end + 1);
  return true;
}

bool ParseReportLine(const std::string& line, int& code) {
  if (line.compare(0, 5, "RPRT ") != 0) return false;
  const char* digits = line.c_str() + 5;
  char* end = nullptr;
  const long value = std::strtol(digits, &end, 10);
  // Refuses "RPRT " without digits and "RPRT 0 x"; an overflowing number is clamped by strtol and
  // fails the range check.
  if (end == digits || *end != '\0' || value < -1000 || value > 1000) return false;
  code = static_cast<int>(value);
  return true;
}

bool ParseAzimuthReply(const std::string& line, double& azimuthDeg) {
  char* end = nullptr;
  const double value = std::strtod(line.c_str(), &end);
  // Trailing text is allowed: "12.5 deg" gives 12.5.
  if (end == line.c_str() || !std::isfinite(value)) return false;
  azimuthDeg = value;
  return true;
}

bool ParseCapsValue(const std::string& line, const char* name, double& value) {
  const size_t length = std::strlen(name);
  if (line.compare(0, length, name) != 0) return false;
  // strtod skips the tabs left after the name.
  return ParseAzimuthReply(line.substr(length), value);
}
