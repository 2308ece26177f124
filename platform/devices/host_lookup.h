// Looking up a host name for a network device once, with a time limit: a
// resolver that does not answer must not hang the program.
#pragma once
#include <sys/socket.h>

#include <string>
#include <vector>

struct HostAddress {
  int Family = 0, SocketType = 0, Protocol = 0;
  sockaddr_storage Address{};
  socklen_t Length = 0;
};

// The stream addresses of `host` (a name, looked up with the system
// resolver, or a numeric address) at numeric port `port`. False after
// `timeoutMs` without an answer (`timedOut` set) or when the name is not
// found (`problem` from the resolver).
bool LookUpHost(const std::string& host, const std::string& port, int timeoutMs,
                std::vector<HostAddress>& addresses, bool& timedOut, std::string& problem);
