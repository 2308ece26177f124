// What may come to the WSJT-X port: any bytes in one datagram. The reader
// never reads past the end, and what it gives fits in what it was given;
// the DX the follow screen takes from it is safe to show and fits its room.
#include <string>

#include "common/formats/wsjtx_datagram.h"
#include "fuzz/fuzz_support.h"
#include "palloke/follow/dx_follower.h"

namespace {
bool Shown(const std::string& text, size_t room) {
  if (text.size() > room) return false;
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const WsjtxDatagram d = ReadWsjtxDatagram(data, size);
  FUZZ_CHECK(d.Id.size() + d.DxCall.size() + d.DxGrid.size() <= size);
  if (d.Kind != WsjtxDatagramKind::Status) FUZZ_CHECK(d.DxCall.empty() && d.DxGrid.empty() && !d.HasDxGrid);
  if (d.Kind != WsjtxDatagramKind::NotWsjtx) FUZZ_CHECK(size >= 8 && data[0] == 0xad && data[3] == 0xda);
  if (d.Kind == WsjtxDatagramKind::Status || d.Kind == WsjtxDatagramKind::Heartbeat)
    FUZZ_CHECK(d.Schema >= 1 && d.Schema <= kWsjtxNewestSchema);

  DxFollower follower;
  follower.Take(std::string(reinterpret_cast<const char*>(data), size), 0);
  const std::optional<FollowedDx> dx = follower.TakeCounted(kDxHoldMs);
  FUZZ_CHECK(dx.has_value() == (d.Kind == WsjtxDatagramKind::Status && !d.DxCall.empty()));
  if (dx) {
    FUZZ_CHECK(Shown(dx->Call, kCallRoom) && !dx->Call.empty() && Shown(dx->Sender, kSenderRoom));
    if (dx->Grid.Valid)
      FUZZ_CHECK(dx->Grid.LatDeg >= -90 && dx->Grid.LatDeg <= 90 && dx->Grid.LonDeg >= -180 && dx->Grid.LonDeg <= 180);
  }
  return 0;
}
