// Datagram inputs (UDP endpoints of the platform), taking datagrams, and
// the wait on keys and datagrams together.
#include "platform/network_input.h"

#include <poll.h>

#include <memory>
#include <vector>

#include "common/translation.h"
#include "platform/backend.h"
#include "platform/end_signals.h"
#include "platform/hot_keys.h"
#include "platform/network_wait.h"
#include "platform/udp_endpoint.h"

namespace {

// Open inputs by handle (null: closed), and their descriptors for the waits.
std::vector<std::unique_ptr<UdpEndpoint>>& Inputs() {
  static std::vector<std::unique_ptr<UdpEndpoint>> inputs;
  return inputs;
}
UdpEndpoint* InputOf(int handle) {
  if (handle < 0 || handle >= static_cast<int>(Inputs().size())) return nullptr;
  return Inputs()[static_cast<size_t>(handle)].get();
}
std::vector<int>& OpenDescriptors() {
  static std::vector<int> open;
  return open;
}
void RefreshOpenDescriptors() {
  OpenDescriptors().clear();
  for (const auto& input : Inputs())
    if (input) OpenDescriptors().push_back(input->Descriptor());
}

}  // namespace

int OpenDatagramInput(const std::string& hostPort, std::string& problem) {
  std::string host;
  int port = 0;
  if (!SplitHostAndPort(hostPort, host, port)) {
    // TRANSLATORS: at most 45 cells, after the address
    problem = Tr("ei ole muotoa OSOITE:PORTTI (1...65535)");
    return -1;
  }
  auto input = std::make_unique<UdpEndpoint>();
  if (!input->Open(host, port, problem)) return -1;
  auto& inputs = Inputs();
  size_t handle = 0;
  while (handle < inputs.size() && inputs[handle]) ++handle;
  if (handle == inputs.size()) inputs.emplace_back();
  inputs[handle] = std::move(input);
  RefreshOpenDescriptors();
  return static_cast<int>(handle);
}

void CloseDatagramInput(int handle) {
  if (!InputOf(handle)) return;
  Inputs()[static_cast<size_t>(handle)].reset();
  RefreshOpenDescriptors();
}

DatagramTaken TakeDatagram(int handle, std::string& bytes) {
  bytes.clear();
  UdpEndpoint* input = InputOf(handle);
  UdpPeer from;
  if (!input || !input->Receive(bytes, from, kDatagramLimit)) return DatagramTaken::kNone;
  if (bytes.size() <= kDatagramLimit) return DatagramTaken::kDatagram;
  bytes.clear();
  return DatagramTaken::kOversized;
}

const std::vector<int>& OpenDatagramDescriptors() { return OpenDescriptors(); }

bool AnyDescriptorReadable(const std::vector<int>& fds) {
  std::vector<pollfd> polled;
  for (int fd : fds) polled.push_back(pollfd{fd, POLLIN, 0});
  return !polled.empty() && ::poll(polled.data(), polled.size(), 0) > 0;
}

// A hot key is acted on here, as the key waits do, and is no key for the
// caller, which would otherwise wait in ReadKey for one more.
bool WaitForKeyOrDatagram(int timeoutMs, const std::vector<int>& moreDescriptors) {
  EndOnPendingSignal();
  TakeWaitingHotKeys();
  if (!Pc.KeyQueue.empty()) return true;
  ActiveBackend->Present();
  std::vector<int> fds = OpenDatagramDescriptors();
  fds.insert(fds.end(), moreDescriptors.begin(), moreDescriptors.end());
  if (fds.empty()) ActiveBackend->WaitForKey(timeoutMs);
  else if (!AnyDescriptorReadable(fds)) ActiveBackend->WaitForKeyOrInput(timeoutMs, fds);
  TakeWaitingHotKeys();
  return !Pc.KeyQueue.empty();
}
