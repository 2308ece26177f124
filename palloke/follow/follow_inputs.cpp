/*
 * Opens a set of UDP inputs and passes their datagrams to the callbacks each input carries. A
 * negative Handle marks an input as closed; OpenAll skips the open ones, so calling it again
 * retries just those that failed.
 */
#include "palloke/follow/follow_inputs.h"

#include "common/settings.h"
#include "platform/network_input.h"
#include "platform/udp_endpoint.h"

namespace {
// Datagrams taken from one input at one wake: a flood cannot keep the
// screen from its keys and its clock.
constexpr int kDatagramsPerWake = 64;
}  // namespace

std::string WsjtxListenAddress() {
  const SettingValue value = Setting("wsjtx");
  return value.Given() ? value.Text : kWsjtxDefaultAddress;
}

void CheckFollowSettings() {
  const SettingValue value = Setting("wsjtx");
  std::string host;
  int port = 0;
  if (value.Given() && !SplitHostAndPort(value.Text, host, port))
    RefuseSetting(value, "is not HOST:PORT with a port 1...65535");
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
    // The limit is per input and counts oversized datagrams too: of 100 waiting, 64 are taken now
    // and 36 are left for the next call. Testing the handle every round stops the reading if a
    // callback closes the input.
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
