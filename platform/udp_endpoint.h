// A UDP port of this program on the machine or the network, for datagrams
// of other programs (loggers' rotor packets and the answers to them). It
// never blocks: datagrams are taken while any wait, and a caller that waits
// for them polls Descriptor().
#pragma once
#include <sys/socket.h>

#include <cstddef>
#include <string>

// Where a datagram came from.
struct UdpPeer {
  sockaddr_storage Address{};
  socklen_t Length = 0;
};

// Splits "HOST:PORT" ("[::1]:PORT" for IPv6) with a port 1..65535; false
// for anything else.
bool SplitHostAndPort(const std::string& text, std::string& host, int& port);

class UdpEndpoint {
 public:
  UdpEndpoint() = default;
  UdpEndpoint(const UdpEndpoint&) = delete;
  UdpEndpoint& operator=(const UdpEndpoint&) = delete;
  ~UdpEndpoint();

  // Binds HOST:PORT: a numeric IPv4 or IPv6 address (0.0.0.0 or :: for
  // every interface) or localhost; no name is looked up. A unicast port is
  // bound alone; an IPv4 multicast group (224.0.0.0/4) is joined on every
  // interface that carries multicast, with the address reused, so that the
  // other programs listening to the group go on getting every datagram.
  // False with the reason in `problem` (CP437, for the screen: "portti on
  // jo toisen ohjelman käytössä").
  bool Open(const std::string& host, int port, std::string& problem);
  bool IsOpen() const { return socket_ >= 0; }
  int Descriptor() const { return socket_; }
  // The address it was opened on, as a peer (0.0.0.0 and :: as the
  // loopback address), with `port`.
  UdpPeer LocalPeer(int port) const;

  // Takes one waiting datagram; false when none is waiting. One longer
  // than `maxBytes` comes cut to maxBytes + 1 bytes, so that it shows as
  // too long.
  bool Receive(std::string& datagram, UdpPeer& from, size_t maxBytes);
  // Sends `datagram` to the address of `to` at `port`; false when it could
  // not be sent (no one listening is not noticed: UDP does not tell).
  bool SendTo(const UdpPeer& to, int port, const std::string& datagram);

 private:
  int socket_ = -1;
  sockaddr_storage bound_{};
  socklen_t boundLength_ = 0;
};
