/*
 * Status datagrams become a pending DX for their sender, and a later poll turns a pending DX that
 * has held long enough into a counted one. Take, TakeCounted and MsUntilDue share the sender list
 * and must be given times from one clock that never runs back, because the ages are unsigned
 * differences.
 */
#include "palloke/follow/dx_follower.h"

#include <cstdio>

#include "common/cp437.h"
#include "common/formats/wsjtx_datagram.h"

namespace {

// Outside text for the screen: CP437, control characters shown as '?'.
std::string ShownText(const std::string& utf8, size_t room) { return VisibleText(Utf8ToCp437(utf8), room); }

}  // namespace

// The returned reference holds only until the next call, since adding a sender may move the
// others.
DxFollower::Sender& DxFollower::SenderOf(const std::string& id, uint64_t nowMs) {
  Sender* oldest = nullptr;
  for (Sender& sender : senders_) {
    if (sender.Id == id) {
      sender.HeardMs = nowMs;
      return sender;
    }
    if (!oldest || sender.HeardMs < oldest->HeardMs) oldest = &sender;
  }
  // With the list full, the slot heard longest ago is reused. Its counted DX is lost with it, so
  // that sender's DX counts anew if it returns.
  if (senders_.size() < kSenderLimit) {
    senders_.emplace_back();
    oldest = &senders_.back();
  }
  *oldest = Sender{};
  oldest->Id = id;
  oldest->HeardMs = nowMs;
  return *oldest;
}

void DxFollower::Take(const std::string& bytes, uint64_t nowMs) {
  const WsjtxDatagram datagram = ReadWsjtxDatagram(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  switch (datagram.Kind) {
    case WsjtxDatagramKind::NotWsjtx: ++garbage_; return;
    case WsjtxDatagramKind::Truncated: ++truncated_; return;
    case WsjtxDatagramKind::UnknownSchema: ++unknownSchema_; return;
    case WsjtxDatagramKind::Heartbeat:
    case WsjtxDatagramKind::OtherType: return;
    case WsjtxDatagramKind::Status: break;
  }
  Sender& sender = SenderOf(datagram.Id, nowMs);
  FollowedDx dx;
  dx.Sender = ShownText(datagram.Id, kSenderRoom);
  dx.Call = ShownText(datagram.DxCall, kCallRoom);
  // A grid that is no locator is as good as none.
  dx.Grid = ReadLocatorText(datagram.DxGrid, LocatorLetters::kStandard);
  // A blank reading keeps leftover text of a bad grid from making SameAs see a different DX.
  if (!dx.Grid.Valid) dx.Grid = LocatorReading{};
  // An empty DX Call (after a contact) is no DX: the last one stays.
  if (dx.Call.empty()) {
    // This also withdraws a DX still waiting out its second; Counted stays, so the same DX sent
    // again is not reported twice.
    sender.HasPending = false;
    return;
  }
  // Returning here leaves PendingSinceMs alone, so repeats do not restart the wait: first sent at
  // 5000 and repeated at 5400, a DX still counts at 6000.
  if (sender.HasPending && sender.Pending.SameAs(dx)) return;
  sender.Pending = dx;
  sender.HasPending = true;
  sender.PendingSinceMs = nowMs;
}

// Gives at most one DX a call, so call again until it returns nothing if several senders may be
// due.
std::optional<FollowedDx> DxFollower::TakeCounted(uint64_t nowMs) {
  for (Sender& sender : senders_) {
    if (!sender.HasPending || nowMs - sender.PendingSinceMs < static_cast<uint64_t>(kDxHoldMs)) continue;
    sender.HasPending = false;
    if (sender.HasCounted && sender.Counted.SameAs(sender.Pending)) continue;
    sender.Counted = sender.Pending;
    sender.HasCounted = true;
    return sender.Counted;
  }
  return std::nullopt;
}

int64_t DxFollower::MsUntilDue(uint64_t nowMs) const {
  int64_t soonest = -1;
  for (const Sender& sender : senders_) {
    if (!sender.HasPending) continue;
    // Signed, so that an overdue DX gives a negative value and then a wait of 0: pending since
    // 5000, the wait is 600 at 5400 and 0 at 6200.
    const int64_t due = static_cast<int64_t>(sender.PendingSinceMs + kDxHoldMs) - static_cast<int64_t>(nowMs);
    const int64_t wait = due > 0 ? due : 0;
    if (soonest < 0 || wait < soonest) soonest = wait;
  }
  return soonest;
}

int DxFollower::IgnoredCount() const { return garbage_ + truncated_ + unknownSchema_ + oversized_; }

std::string DxFollower::IgnoredReport() const {
  if (IgnoredCount() == 0) return "";
  char line[200];
  std::snprintf(line, sizeof line,
                "palloke: WSJT-X: %d datagrams ignored (%d not of the protocol, %d cut short, %d of an unknown schema, %d too "
                "long)\n",
                IgnoredCount(), garbage_, truncated_, unknownSchema_, oversized_);
  return line;
}
