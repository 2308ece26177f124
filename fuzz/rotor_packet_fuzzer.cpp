// What a logger (or anyone on the network) may send to the rotor ports: one
// datagram, read as N1MM Logger+'s rotor packet or PstRotator's command
// (FUZZ_ROTOR_FORMAT). A request taken is always one the rotator can act on.
#include <cmath>
#include <cstring>

#include "common/formats/rotor_packets.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  RotorRequest request;
  request.BearingDeg = -1;
  const RotorPacketVerdict verdict = std::strcmp(FUZZ_ROTOR_FORMAT, "n1mm") == 0
                                         ? ReadN1mmRotorPacket(bytes, size, "Beam", request)
                                         : ReadPstRotatorPacket(bytes, size, request);
  if (verdict != RotorPacketVerdict::kTaken) {
    FUZZ_CHECK(request.BearingDeg == -1);
    return 0;
  }
  FUZZ_CHECK(size <= 2048);
  if (request.Kind == RotorRequestKind::kTurn) {
    FUZZ_CHECK(std::isfinite(request.BearingDeg) && request.BearingDeg >= 0 && request.BearingDeg < 360);
    const std::string heading = N1mmHeadingPacket("Beam", request.BearingDeg);
    FUZZ_CHECK(heading.size() <= 12 && heading.compare(0, 7, "Beam @ ") == 0);
  }
  return 0;
}
