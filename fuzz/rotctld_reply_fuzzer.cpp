// What a rotator daemon may send, any bytes in any chunks: lines are taken
// off the buffer as they come, and azimuth replies and caps values are read
// from them.
#include <cmath>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/devices/rotctld_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string buffer;
  size_t at = 0;
  while (at < size) {
    // The first byte of each chunk gives its length, as reads may cut anywhere.
    const size_t chunk = std::min<size_t>(1 + data[at] % 64, size - at - 1);
    buffer.append(reinterpret_cast<const char*>(data + at + 1), chunk);
    at += 1 + chunk;
    std::string line;
    while (TakeReplyLine(buffer, line)) {
      FUZZ_CHECK(line.find('\n') == std::string::npos);
      double az = 0;
      if (ParseAzimuthReply(line, az)) FUZZ_CHECK(std::isfinite(az));
      double limit = 0;
      if (ParseCapsValue(line, "Min Azimuth:", limit))
        FUZZ_CHECK(std::isfinite(limit) && line.compare(0, 12, "Min Azimuth:") == 0);
      int code = 0;
      if (ParseReportLine(line, code)) FUZZ_CHECK(line.compare(0, 5, "RPRT ") == 0 && code >= -1000 && code <= 1000);
    }
    FUZZ_CHECK(buffer.find('\n') == std::string::npos);
  }
  return 0;
}
