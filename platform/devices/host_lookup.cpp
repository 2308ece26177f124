#include "platform/devices/host_lookup.h"

#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared by the caller and the look-up thread, which may outlive the wait.
struct Lookup {
  std::mutex Lock;
  std::condition_variable Done;
  bool Finished = false;
  int Status = 0;
  std::vector<HostAddress> Addresses;
};

void Resolve(const std::shared_ptr<Lookup>& lookup, const std::string& host, const std::string& port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
  std::vector<HostAddress> addresses;
  for (addrinfo* a = status == 0 ? found : nullptr; a; a = a->ai_next) {
    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
    HostAddress address;
    address.Family = a->ai_family;
    address.SocketType = a->ai_socktype;
    address.Protocol = a->ai_protocol;
    std::memcpy(&address.Address, a->ai_addr, a->ai_addrlen);
    address.Length = a->ai_addrlen;
    addresses.push_back(address);
  }
  if (found) freeaddrinfo(found);
  std::lock_guard<std::mutex> hold(lookup->Lock);
  lookup->Status = status;
  lookup->Addresses = std::move(addresses);
  lookup->Finished = true;
  lookup->Done.notify_all();
}

}  // namespace

bool LookUpHost(const std::string& host, const std::string& port, int timeoutMs,
                std::vector<HostAddress>& addresses, bool& timedOut, std::string& problem) {
  auto lookup = std::make_shared<Lookup>();
  // getaddrinfo has no time limit of its own: it runs in a thread of its
  // own, left to finish by itself when it takes too long.
  std::thread(Resolve, lookup, host, port).detach();
  std::unique_lock<std::mutex> hold(lookup->Lock);
  timedOut = !lookup->Done.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return lookup->Finished; });
  if (timedOut) return false;
  if (lookup->Status != 0) {
    problem = gai_strerror(lookup->Status);
    return false;
  }
  addresses = lookup->Addresses;
  return !addresses.empty();
}
