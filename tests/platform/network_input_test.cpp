/*
 * Sends real UDP datagrams over the loopback address and checks that they end a wait, are taken in
 * order, and no longer end one once their input is closed. The tests open an input from address
 * text, pass the number it returns to the taking and closing calls, and send from a socket of
 * their own. Waits are judged by VirtualMs, as the return value only tells whether a key came.
 * Each test resets the headless PC before it opens anything.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/network_input.h"
#include "platform/pc.h"
#include "tests/support/headless_fixture.h"

namespace {

// A UDP socket on a free port of 127.0.0.1 that the system chose.
struct LoopbackSocket {
  int Fd = -1;
  int Port = 0;
  // The address still holds port 0 at the bind, which makes the system pick a free port;
  // getsockname then tells which one it was.
  LoopbackSocket() {
    Fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(Fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(Fd, reinterpret_cast<sockaddr*>(&address), &length);
    Port = ntohs(address.sin_port);
  }
  // Closing frees the port again, so a socket meant to keep a port taken has to stay in scope that
  // long.
  ~LoopbackSocket() { ::close(Fd); }
  void SendTo(int port, const std::string& bytes) const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()),
              ::sendto(Fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
  }
};

// A port that was free a moment ago.
int FreePort() { return LoopbackSocket().Port; }

}  // namespace

TEST(NetworkInput, DatagramsEndTheWaitAndComeInOrder) {
  ResetHeadlessPc();
  const int port = FreePort();
  std::string problem;
  const int input = OpenDatagramInput("127.0.0.1:" + std::to_string(port), problem);
  ASSERT_GE(input, 0) << problem;
  const LoopbackSocket sender;

  // Nothing comes: the wait lasts its time (real time too, as an input is open).
  unsigned long long before = VirtualMs();
  EXPECT_FALSE(WaitForKeyOrDatagram(120));
  EXPECT_GE(VirtualMs() - before, 120u);

  sender.SendTo(port, "first");
  // One byte over the limit, placed between good datagrams: all four are sent before the first is
  // taken, so the takes below show that the oversized one uses up its own turn and no other.
  sender.SendTo(port, std::string(kDatagramLimit + 1, 'x'));
  sender.SendTo(port, "");
  sender.SendTo(port, std::string(kDatagramLimit, 'y'));
  before = VirtualMs();
  // False means that no key came. That the datagrams ended the wait shows only in the time: under
  // 1000 ms of the 5000 allowed.
  EXPECT_FALSE(WaitForKeyOrDatagram(5000));
  EXPECT_LT(VirtualMs() - before, 1000u);
  std::string bytes;
  EXPECT_EQ(DatagramTaken::kDatagram, TakeDatagram(input, bytes));
  EXPECT_EQ("first", bytes);
  EXPECT_EQ(DatagramTaken::kOversized, TakeDatagram(input, bytes));
  EXPECT_EQ(DatagramTaken::kDatagram, TakeDatagram(input, bytes));
  // An empty datagram counts as taken, so empty bytes don't mean that nothing was waiting; the
  // returned value tells the two apart.
  EXPECT_EQ("", bytes);
  EXPECT_EQ(DatagramTaken::kDatagram, TakeDatagram(input, bytes));
  EXPECT_EQ(kDatagramLimit, bytes.size());
  EXPECT_EQ(DatagramTaken::kNone, TakeDatagram(input, bytes));

  // A key ends the wait as well, and is left for the program to read.
  QueueKeys("{Esc}");
  EXPECT_TRUE(WaitForKeyOrDatagram(5000));
  EXPECT_EQ(kKeyEsc, ReadKey());

  CloseDatagramInput(input);
  EXPECT_EQ(DatagramTaken::kNone, TakeDatagram(input, bytes));
  // Closed, it no longer ends a wait.
  sender.SendTo(port, "late");
  before = VirtualMs();
  EXPECT_FALSE(WaitForKeyOrDatagram(50));
  // Exactly 50, where the first wait is only held to at least 120: with no input open, real time
  // plays no part.
  EXPECT_EQ(50u, VirtualMs() - before);
}

TEST(NetworkInput, ATakenPortAndBadAddressesAreToldNotWaitedOn) {
  ResetHeadlessPc();
  const LoopbackSocket holder;
  std::string problem;
  EXPECT_EQ(-1, OpenDatagramInput("127.0.0.1:" + std::to_string(holder.Port), problem));
  // The message is in CP437, where \x84 is ä and \x94 is ö.
  EXPECT_EQ("portti on jo toisen ohjelman k\x84yt\x94ss\x84", problem);

  struct Case {
    const char* address;
    const char* problem;
  };
  const Case cases[] = {
      {"", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {"127.0.0.1", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {"127.0.0.1:", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {":2237", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {"127.0.0.1:22x7", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {"127.0.0.1:123456", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {"127.0.0.1:0", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      {"127.0.0.1:65536", "ei ole muotoa OSOITE:PORTTI (1...65535)"},
      // No name is looked up for a port of ours.
      {"wsjtx-host:2237", "osoite ei ole numeroin"},
  };
  for (const Case& c : cases) {
    // Cleared so that a message left from the case before can't pass for this one's.
    problem.clear();
    EXPECT_EQ(-1, OpenDatagramInput(c.address, problem)) << c.address;
    EXPECT_EQ(c.problem, problem) << c.address;
  }
  // localhost is the loopback address.
  const int port = FreePort();
  const int input = OpenDatagramInput("localhost:" + std::to_string(port), problem);
  EXPECT_GE(input, 0) << problem;
  CloseDatagramInput(input);
}
