/*
 * Walks a datagram from front to back with one bounds-checked cursor, taking the header, the id
 * and, for a Status, the DX call and grid. The order of the reads is the order on the wire, so a
 * field nobody needs must still be read past. The result starts as NotWsjtx and gets another Kind
 * as the header proves to say more.
 */
#include "common/formats/wsjtx_datagram.h"

namespace {

constexpr uint32_t kNullTextLength = 0xffffffff;

// Reads big-endian fields off a datagram; once a field runs past the end
// every later read fails too.
class DatagramFields {
 public:
  DatagramFields(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Bytes(size_t count) {
    // Comparing with what is left avoids at_ + count, which could wrap where size_t has 32 bits;
    // at_ never passes size_, so the subtraction cannot. At 8 of 10 bytes a count of 4 fails
    // against the 2 left.
    if (!ok_ || count > size_ - at_) return ok_ = false;
    at_ += count;
    return true;
  }
  bool UInt32(uint32_t& value) {
    if (!Bytes(4)) return false;
    const uint8_t* p = data_ + at_ - 4;
    value = static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
            static_cast<uint32_t>(p[2]) << 8 | p[3];
    return true;
  }
  bool Text(std::string& text) {
    uint32_t length = 0;
    if (!UInt32(length)) return false;
    // Must come before Bytes, which would take the null mark for a length of 4 GB and fail.
    if (length == kNullTextLength) length = 0;
    if (!Bytes(length)) return false;
    text.assign(reinterpret_cast<const char*>(data_ + at_ - length), length);
    return true;
  }
  bool SkipText() {
    std::string ignored;
    return Text(ignored);
  }
  bool AtEnd() const { return at_ == size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  bool ok_ = true;
};

// The Status fields from the dial frequency to the DX grid.
WsjtxDatagramKind ReadStatus(DatagramFields& fields, WsjtxDatagram& datagram) {
  uint32_t ignored = 0;
  if (!fields.Bytes(8) || !fields.SkipText() || !fields.Text(datagram.DxCall)) return WsjtxDatagramKind::Truncated;
  // Report, Tx mode, three flags, Rx DF and Tx DF.
  if (!fields.SkipText() || !fields.SkipText() || !fields.Bytes(3) || !fields.UInt32(ignored) ||
      !fields.UInt32(ignored))
    return WsjtxDatagramKind::Truncated;
  // Versions before the DE call end here.
  if (fields.AtEnd()) return WsjtxDatagramKind::Status;
  if (!fields.SkipText() || !fields.SkipText() || !fields.Text(datagram.DxGrid)) return WsjtxDatagramKind::Truncated;
  datagram.HasDxGrid = true;
  return WsjtxDatagramKind::Status;
}

}  // namespace

WsjtxDatagram ReadWsjtxDatagram(const uint8_t* data, size_t size) {
  WsjtxDatagram datagram;
  DatagramFields fields(data, size);
  uint32_t magic = 0;
  // Fewer than 8 bytes, or another magic, leaves with the default NotWsjtx, not Truncated.
  if (!fields.UInt32(magic) || magic != kWsjtxMagic || !fields.UInt32(datagram.Schema)) return datagram;
  if (datagram.Schema < 1 || datagram.Schema > kWsjtxNewestSchema) {
    datagram.Kind = WsjtxDatagramKind::UnknownSchema;
    return datagram;
  }
  if (!fields.UInt32(datagram.Type) || !fields.Text(datagram.Id)) {
    datagram.Kind = WsjtxDatagramKind::Truncated;
    return datagram;
  }
  switch (datagram.Type) {
    case kWsjtxHeartbeatType: datagram.Kind = WsjtxDatagramKind::Heartbeat; break;
    case kWsjtxStatusType: datagram.Kind = ReadStatus(fields, datagram); break;
    default: datagram.Kind = WsjtxDatagramKind::OtherType; break;
  }
  // A Status cut short may have filled DxCall before the field that failed; a Truncated result
  // must not carry it.
  if (datagram.Kind != WsjtxDatagramKind::Status) {
    datagram.DxCall.clear();
    datagram.DxGrid.clear();
    datagram.HasDxGrid = false;
  }
  return datagram;
}
