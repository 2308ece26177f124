// What may come to the WSJT-X port: any bytes in one datagram. The reader
// never reads past the end, and what it gives fits in what it was given.
#include <string>

#include "common/formats/wsjtx_datagram.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const WsjtxDatagram d = ReadWsjtxDatagram(data, size);
  FUZZ_CHECK(d.Id.size() + d.DxCall.size() + d.DxGrid.size() <= size);
  if (d.Kind != WsjtxDatagramKind::Status) FUZZ_CHECK(d.DxCall.empty() && d.DxGrid.empty() && !d.HasDxGrid);
  if (d.Kind != WsjtxDatagramKind::NotWsjtx) FUZZ_CHECK(size >= 8 && data[0] == 0xad && data[3] == 0xda);
  if (d.Kind == WsjtxDatagramKind::Status || d.Kind == WsjtxDatagramKind::Heartbeat)
    FUZZ_CHECK(d.Schema >= 1 && d.Schema <= kWsjtxNewestSchema);
  return 0;
}
