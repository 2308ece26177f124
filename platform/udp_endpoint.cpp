#include "platform/udp_endpoint.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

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
    problem = status == EAI_NONAME ? "not a numeric address" : gai_strerror(status);
    return false;
  }
  int opened = -1;
  for (addrinfo* a = found; a && opened < 0; a = a->ai_next) {
    opened = socket(a->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (opened < 0) {
      problem = std::strerror(errno);
      continue;
    }
    if (bind(opened, a->ai_addr, a->ai_addrlen) != 0) {
      problem = std::strerror(errno);
      close(opened);
      opened = -1;
      continue;
    }
    std::memcpy(&bound_, a->ai_addr, a->ai_addrlen);
    boundLength_ = a->ai_addrlen;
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
