#include "platform/udp_endpoint.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include "common/cp437.h"
#include "common/translation.h"

namespace {

bool IsIpv4Multicast(const sockaddr* address) {
  if (address->sa_family != AF_INET) return false;
  const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
  return (ip >> 28) == 0xE;
}

// Joins the group on each interface that is up and carries multicast (the
// system's own choice when none says so); true when one join holds.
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
  ip_mreqn request{};
  request.imr_multiaddr = group;
  if (setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0) return true;
  lastError = errno;
  return false;
}

// The reason a bind failed, for the screen (CP437).
std::string BindProblem(int error) {
  // TRANSLATORS: at most 45 cells, after the address
  if (error == EADDRINUSE) return Tr("portti on jo toisen ohjelman k\x84yt\x94ss\x84");
  // TRANSLATORS: at most 45 cells, after the address
  if (error == EADDRNOTAVAIL) return Tr("osoite ei ole t\x84m\x84n koneen");
  return Utf8ToCp437(std::strerror(error));
}

}  // namespace

bool SplitHostAndPort(const std::string& text, std::string& host, int& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string digits = text.substr(colon + 1);
  if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  port = std::atoi(digits.c_str());
  return port >= 1 && port <= 65535 && !host.empty();
}

UdpEndpoint::~UdpEndpoint() {
  if (socket_ >= 0) close(socket_);
}

bool UdpEndpoint::Open(const std::string& host, int port, std::string& problem) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV | AI_PASSIVE | (host == "localhost" ? 0 : AI_NUMERICHOST);
  addrinfo* found = nullptr;
  // localhost is the loopback address without asking a resolver.
  const std::string numeric = host == "localhost" ? "127.0.0.1" : host;
  const int status = getaddrinfo(numeric.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (status != 0) {
    // TRANSLATORS: at most 45 cells, after the address
    problem = status == EAI_NONAME ? Tr("osoite ei ole numeroin") : Utf8ToCp437(gai_strerror(status));
    return false;
  }
  int opened = -1;
  for (addrinfo* a = found; a && opened < 0; a = a->ai_next) {
    opened = socket(a->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (opened < 0) {
      problem = BindProblem(errno);
      continue;
    }
    // A group is shared with the other programs that listen to it, and
    // only the datagrams of its own groups are taken.
    const bool multicast = IsIpv4Multicast(a->ai_addr);
    if (multicast) {
      const int on = 1, off = 0;
      setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      setsockopt(opened, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
    }
    int joinError = 0;
    if (bind(opened, a->ai_addr, a->ai_addrlen) != 0) {
      problem = BindProblem(errno);
    } else if (multicast && !JoinGroup(opened, reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, joinError)) {
      // TRANSLATORS: at most 45 cells, after the address; the system's reason follows
      problem = Tr("ryhm\x84\x84n ei voi liitty\x84 (") + Utf8ToCp437(std::strerror(joinError)) + ")";
    } else {
      std::memcpy(&bound_, a->ai_addr, a->ai_addrlen);
      boundLength_ = a->ai_addrlen;
      continue;
    }
    close(opened);
    opened = -1;
  }
  freeaddrinfo(found);
  if (opened < 0) return false;
  socket_ = opened;
  return true;
}

UdpPeer UdpEndpoint::LocalPeer(int port) const {
  UdpPeer peer;
  peer.Address = bound_;
  peer.Length = boundLength_;
  if (bound_.ss_family == AF_INET) {
    auto& address = reinterpret_cast<sockaddr_in&>(peer.Address);
    if (address.sin_addr.s_addr == htonl(INADDR_ANY)) address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
  } else if (bound_.ss_family == AF_INET6) {
    auto& address = reinterpret_cast<sockaddr_in6&>(peer.Address);
    if (IN6_IS_ADDR_UNSPECIFIED(&address.sin6_addr)) address.sin6_addr = in6addr_loopback;
    address.sin6_port = htons(static_cast<uint16_t>(port));
  }
  return peer;
}

bool UdpEndpoint::Receive(std::string& datagram, UdpPeer& from, size_t maxBytes) {
  if (socket_ < 0) return false;
  datagram.resize(maxBytes + 1);
  from.Length = sizeof from.Address;
  // A refused answer to an earlier send shows as an error of the next read
  // on Linux; it is no datagram, so the read is made again (a few times).
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t got = recvfrom(socket_, &datagram[0], datagram.size(), MSG_TRUNC,
                                 reinterpret_cast<sockaddr*>(&from.Address), &from.Length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      if (errno == ECONNREFUSED) continue;
      break;
    }
    // MSG_TRUNC gives the datagram's real length.
    datagram.resize(std::min(static_cast<size_t>(got), maxBytes + 1));
    return true;
  }
  datagram.clear();
  return false;
}

bool UdpEndpoint::SendTo(const UdpPeer& to, int port, const std::string& datagram) {
  if (socket_ < 0 || port < 1 || port > 65535) return false;
  UdpPeer target = to;
  if (target.Address.ss_family == AF_INET) {
    reinterpret_cast<sockaddr_in&>(target.Address).sin_port = htons(static_cast<uint16_t>(port));
  } else if (target.Address.ss_family == AF_INET6) {
    reinterpret_cast<sockaddr_in6&>(target.Address).sin6_port = htons(static_cast<uint16_t>(port));
  } else {
    return false;
  }
  const ssize_t sent = sendto(socket_, datagram.data(), datagram.size(), MSG_DONTWAIT,
                              reinterpret_cast<const sockaddr*>(&target.Address), target.Length);
  return sent == static_cast<ssize_t>(datagram.size());
}
