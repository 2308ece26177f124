#include "palloke/follow/follow_inputs.h"

#include <cstdlib>

#include "platform/network_input.h"

namespace {
// Datagrams taken from one input at one wake: a flood cannot keep the
// screen from its keys and its clock.
constexpr int kDatagramsPerWake = 64;
}  // namespace

std::string WsjtxListenAddress() {
  const char* setting = std::getenv("PALLOKE_WSJTX");
  return setting && *setting ? setting : kWsjtxDefaultAddress;
}

void FollowInputs::OpenAll() {
  for (FollowInput& input : inputs_) {
    if (input.Handle >= 0) continue;
    input.Problem.clear();
    input.Handle = OpenDatagramInput(input.Address, input.Problem);
  }
}

void FollowInputs::CloseAll() {
  for (FollowInput& input : inputs_) {
    CloseDatagramInput(input.Handle);
    input.Handle = -1;
  }
}

void FollowInputs::TakeWaiting(uint64_t nowMs) {
  std::string bytes;
  for (FollowInput& input : inputs_) {
    for (int taken = 0; input.Handle >= 0 && taken < kDatagramsPerWake; ++taken) {
      const DatagramTaken what = TakeDatagram(input.Handle, bytes);
      if (what == DatagramTaken::kNone) break;
      if (what == DatagramTaken::kOversized) {
        if (input.TakeOversized) input.TakeOversized();
      } else if (input.Take) {
        input.Take(bytes, nowMs);
      }
    }
  }
}
