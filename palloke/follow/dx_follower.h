// The DX that WSJT-X or JTDX is working, from their Status datagrams: read,
// made safe for the screen, and counted once it has held for a second.
// WSJT-X sends a Status for each letter typed into its DX Call, and the
// call and its grid in two datagrams a few milliseconds apart; only a DX
// that has stood for a second is the one the user means, and the same DX
// sent again (every decode period) is no news.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "palloke/geodesy/locator_text.h"

// How long a DX must stand before it counts.
constexpr int kDxHoldMs = 1000;
// Room on the screen: the sender's name before the time, and the call.
constexpr size_t kSenderRoom = 7;
constexpr size_t kCallRoom = 10;
// Senders followed at once (WSJT-X and JTDX side by side, a second
// instance); a further one takes the place of the one heard longest ago.
constexpr size_t kSenderLimit = 8;

struct FollowedDx {
  std::string Sender;  // the program's id (CP437, control characters as '?', cut to kSenderRoom)
  std::string Call;    // CP437, as Sender, cut to kCallRoom
  LocatorReading Grid; // valid when the DX grid was a locator (standard letters)

  bool SameAs(const FollowedDx& other) const {
    return Sender == other.Sender && Call == other.Call && Grid.Text == other.Grid.Text;
  }
};

class DxFollower {
 public:
  // One datagram as it came.
  void Take(const std::string& bytes, uint64_t nowMs);
  // A datagram too long to be read was dropped.
  void TakeOversized() { ++oversized_; }
  // The DX that has stood for kDxHoldMs and differs from the one last
  // counted from its sender; each such DX once.
  std::optional<FollowedDx> TakeCounted(uint64_t nowMs);
  // Milliseconds until a DX waiting to stand counts; -1 when none waits.
  int64_t MsUntilDue(uint64_t nowMs) const;
  // What was ignored, one line for standard error (UTF-8); empty when nothing was.
  std::string IgnoredReport() const;
  int IgnoredCount() const;

 private:
  struct Sender {
    std::string Id;          // as sent, for telling senders apart
    FollowedDx Pending;      // the DX last sent
    bool HasPending = false;
    uint64_t PendingSinceMs = 0;
    FollowedDx Counted;      // the DX last counted
    bool HasCounted = false;
    uint64_t HeardMs = 0;
  };
  Sender& SenderOf(const std::string& id, uint64_t nowMs);

  std::vector<Sender> senders_;
  int garbage_ = 0, truncated_ = 0, unknownSchema_ = 0, oversized_ = 0;
};
