#include "platform/devices/rotctld_reply.h"

#include <cmath>
#include <cstdlib>

bool TakeReplyLine(std::string& buffer, std::string& line) {
  const size_t end = buffer.find('\n');
  if (end == std::string::npos) return false;
  line = buffer.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  buffer.erase(0, end + 1);
  return true;
}

bool ParseAzimuthReply(const std::string& line, double& azimuthDeg) {
  char* end = nullptr;
  const double value = std::strtod(line.c_str(), &end);
  if (end == line.c_str() || !std::isfinite(value)) return false;
  azimuthDeg = value;
  return true;
}
