// UDP inputs: opening (unicast or a multicast group), taking datagrams, and
// the wait on keys and datagrams together.
#include "platform/network_input.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "common/cp437.h"
#include "common/translation.h"
#include "platform/backend.h"
#include "platform/devices/host_lookup.h"
#include "platform/end_signals.h"
#include "platform/network_wait.h"

namespace {

constexpr int kLookupTimeoutMs = 2000;

// Open inputs by handle (-1: closed), and their descriptors for the waits.
std::vector<int>& InputDescriptors() {
  static std::vector<int> descriptors;
  return descriptors;
}
std::vector<int>& OpenDescriptors() {
  static std::vector<int> open;
  return open;
}
void RefreshOpenDescriptors() {
  OpenDescriptors().clear();
  for (int fd : InputDescriptors())
    if (fd >= 0) OpenDescriptors().push_back(fd);
}

std::string SystemReason(int error) { return Utf8ToCp437(std::strerror(error)); }

// "HOST:PORT" or "[V6]:PORT" into its parts; false when it is neither.
bool SplitHostPort(const std::string& text, std::string& host, int& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return false;  // an IPv6 address needs its brackets
  }
  const std::string digits = text.substr(colon + 1);
  if (digits.empty() || digits.size() > 5) return false;
  port = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    port = port * 10 + (c - '0');
  }
  return true;
}

bool IsIpv4Multicast(const sockaddr_storage& address) {
  if (address.ss_family != AF_INET) return false;
  const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
  return (ip >> 28) == 0xE;
}

// Joins the group on each interface that is up and carries multicast; true
// when at least one join holds.
bool JoinGroup(int fd, const in_addr& group, int& lastError) {
  std::set<unsigned> joined;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) == 0) {
    for (ifaddrs* i = interfaces; i; i = i->ifa_next) {
      if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
      if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_MULTICAST)) continue;
      const unsigned index = if_nametoindex(i->ifa_name);
      if (index == 0 || joined.count(index)) continue;
      ip_mreqn request{};
      request.imr_multiaddr = group;
      request.imr_ifindex = static_cast<int>(index);
      if (setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0) joined.insert(index);
      else lastError = errno;
    }
    freeifaddrs(interfaces);
  }
  if (!joined.empty()) return true;
  // No interface said it carries multicast: the system's own choice.
  ip_mreqn request{};
  request.imr_multiaddr = group;
  if (setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0) return true;
  lastError = errno;
  return false;
}

int OpenSocket(const HostAddress& address, std::string& problem) {
  const int fd = ::socket(address.Family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    problem = SystemReason(errno);
    return -1;
  }
  const bool multicast = IsIpv4Multicast(address.Address);
  if (multicast) {
    const int on = 1, off = 0;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Only the datagrams of the groups this socket joined.
    setsockopt(fd, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
  }
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address.Address), address.Length) != 0) {
    const int error = errno;
    ::close(fd);
    // TRANSLATORS: at most 45 cells, after the address
    if (error == EADDRINUSE) problem = Tr("portti on jo toisen ohjelman k\x84yt\x94ss\x84");
    // TRANSLATORS: at most 45 cells, after the address
    else if (error == EADDRNOTAVAIL) problem = Tr("osoite ei ole t\x84m\x84n koneen");
    else problem = SystemReason(error);
    return -1;
  }
  int joinError = 0;
  if (multicast && !JoinGroup(fd, reinterpret_cast<const sockaddr_in&>(address.Address).sin_addr, joinError)) {
    ::close(fd);
    // TRANSLATORS: at most 45 cells, after the address; the system's reason follows
    problem = Tr("ryhm\x84\x84n ei voi liitty\x84 (") + SystemReason(joinError) + ")";
    return -1;
  }
  return fd;
}

}  // namespace

int OpenDatagramInput(const std::string& hostPort, std::string& problem) {
  std::string host;
  int port = 0;
  if (!SplitHostPort(hostPort, host, port)) {
    // TRANSLATORS: at most 45 cells, after the address
    problem = Tr("ei ole muotoa OSOITE:PORTTI");
    return -1;
  }
  if (port < 1 || port > 65535) {
    // TRANSLATORS: at most 45 cells, after the address
    problem = Tr("portti ei ole 1...65535");
    return -1;
  }
  std::vector<HostAddress> addresses;
  bool timedOut = false;
  std::string lookupProblem;
  if (!LookUpHost(host, std::to_string(port), kLookupTimeoutMs, addresses, timedOut, lookupProblem)) {
    // TRANSLATORS: at most 45 cells, after the address
    problem = timedOut ? Tr("nimipalvelin ei vastaa") : Utf8ToCp437(lookupProblem);
    return -1;
  }
  int fd = -1;
  for (const HostAddress& address : addresses) {
    problem.clear();
    fd = OpenSocket(address, problem);
    if (fd >= 0) break;
  }
  if (fd < 0) return -1;
  std::vector<int>& inputs = InputDescriptors();
  int handle = 0;
  while (handle < static_cast<int>(inputs.size()) && inputs[static_cast<size_t>(handle)] >= 0) ++handle;
  if (handle == static_cast<int>(inputs.size())) inputs.push_back(-1);
  inputs[static_cast<size_t>(handle)] = fd;
  RefreshOpenDescriptors();
  return handle;
}

void CloseDatagramInput(int handle) {
  std::vector<int>& inputs = InputDescriptors();
  if (handle < 0 || handle >= static_cast<int>(inputs.size()) || inputs[static_cast<size_t>(handle)] < 0) return;
  ::close(inputs[static_cast<size_t>(handle)]);
  inputs[static_cast<size_t>(handle)] = -1;
  RefreshOpenDescriptors();
}

DatagramTaken TakeDatagram(int handle, std::string& bytes) {
  bytes.clear();
  const std::vector<int>& inputs = InputDescriptors();
  if (handle < 0 || handle >= static_cast<int>(inputs.size()) || inputs[static_cast<size_t>(handle)] < 0)
    return DatagramTaken::kNone;
  char buffer[kDatagramLimit];
  // MSG_TRUNC gives the datagram's whole length, so a longer one is seen.
  const ssize_t length = ::recv(inputs[static_cast<size_t>(handle)], buffer, sizeof buffer, MSG_TRUNC);
  if (length < 0) return DatagramTaken::kNone;
  if (static_cast<size_t>(length) > sizeof buffer) return DatagramTaken::kOversized;
  bytes.assign(buffer, static_cast<size_t>(length));
  return DatagramTaken::kDatagram;
}

const std::vector<int>& OpenDatagramDescriptors() { return OpenDescriptors(); }

bool AnyDescriptorReadable(const std::vector<int>& fds) {
  std::vector<pollfd> polled;
  for (int fd : fds) polled.push_back(pollfd{fd, POLLIN, 0});
  return !polled.empty() && ::poll(polled.data(), polled.size(), 0) > 0;
}

bool WaitForKeyOrDatagram(int timeoutMs) {
  EndOnPendingSignal();
  if (!Pc.KeyQueue.empty()) return true;
  ActiveBackend->Present();
  const std::vector<int>& fds = OpenDatagramDescriptors();
  if (fds.empty()) return ActiveBackend->WaitForKey(timeoutMs) || !Pc.KeyQueue.empty();
  if (AnyDescriptorReadable(fds)) return false;
  return ActiveBackend->WaitForKeyOrInput(timeoutMs, fds) || !Pc.KeyQueue.empty();
}
