// Datagram inputs: UDP ports the program listens on while it waits for a
// key and for the clock, all in one wait (no thread a socket, no spinning).
// What comes in is outside input: the platform only delivers the bytes.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Longer datagrams are taken and dropped: no message of the protocols read
// comes near it, so such a datagram is damage or an attack.
constexpr size_t kDatagramLimit = 8192;

// Opens a UDP input on `hostPort`, "HOST:PORT": HOST a numeric IPv4
// address, an IPv6 one in brackets ([::1]) or localhost (no name is looked
// up for a port of ours); PORT 1 to 65535. A unicast address binds the port
// alone, so a port another program holds is refused; an IPv4 multicast
// group (224.0.0.0/4) is joined with the address reused, beside the other
// programs that listen to it (UdpEndpoint, udp_endpoint.h). Gives a handle
// (0 or more), or -1 with the reason in `problem` (CP437, at most about 50
// characters).
int OpenDatagramInput(const std::string& hostPort, std::string& problem);
void CloseDatagramInput(int handle);

enum class DatagramTaken {
  kNone,       // nothing waits
  kDatagram,   // `bytes` holds one datagram
  kOversized,  // one longer than kDatagramLimit came, and was dropped
};
// Takes one datagram waiting on the input, without waiting.
DatagramTaken TakeDatagram(int handle, std::string& bytes);

// Waits up to `timeoutMs` (-1: no limit) for a key or a datagram on any
// open input or on `moreDescriptors` (UdpEndpoint descriptors of a caller's
// own); true when a key waits. Shows the screen first, and ends the
// program at an end signal, as the key waits do. On the headless backend's
// virtual clock the wait lasts as long in real time while an input is
// open, so that datagrams sent meanwhile come in.
bool WaitForKeyOrDatagram(int timeoutMs, const std::vector<int>& moreDescriptors = {});
