// The loggers' rotor ports on 127.0.0.1 at free ports: what is taken, what
// is answered, what is only counted.
#include "palloke/rotator/logger_ports.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A socket of the test on 127.0.0.1 at `port` (0: any free one).
struct TestSocket {
  // Stays -1 when the port could not be bound; FreePortPair reads that as a port in use. The
  // destructor closes the socket, so a port is held just as long as its TestSocket lives.
  int Fd = -1;
  int Port = 0;
  explicit TestSocket(int port = 0) {
    Fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(Fd);
      Fd = -1;
      return;
    }
    socklen_t length = sizeof address;
    // With port 0 the system picks the port at bind, and only getsockname tells which one it was.
    getsockname(Fd, reinterpret_cast<sockaddr*>(&address), &length);
    Port = ntohs(address.sin_port);
  }
  ~TestSocket() {
    if (Fd >= 0) close(Fd);
  }
  void Send(int port, const std::string& datagram) const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    // A fatal gtest assertion needs a function returning void, and it leaves only Send, not the
    // test that called it.
    ASSERT_EQ(sendto(Fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(datagram.size()));
  }
  // The next datagram within `waitMs`, or "" when none came.
  std::string Next(int waitMs = 500) const {
    pollfd wait{Fd, POLLIN, 0};
    if (poll(&wait, 1, waitMs) != 1) return "";
    char buffer[512];
    const ssize_t got = recv(Fd, buffer, sizeof buffer, 0);
    return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : "";
  }
};

// A free port whose next port is free too (PstRotator answers on port + 1).
int FreePortPair() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    // The temporary is gone at the end of this statement, so the port is free again when it is
    // tried below.
    const int port = TestSocket().Port;
    // Both temporaries live until the whole condition is evaluated, so the two ports are held at
    // the same time, and both are released before the return.
    if (port > 0 && port < 65535 && TestSocket(port).Fd >= 0 && TestSocket(port + 1).Fd >= 0) return port;
  }
  // The caller's ASSERT_GT turns this 0 into a failure.
  return 0;
}

std::vector<LoggerRequest> Take(bool acting, double headingDeg = 0) {
  std::vector<LoggerRequest> requests;
  // Loopback datagrams are there once sent; the poll only makes sure.
  for (const int fd : LoggerPortDescriptors()) {
    // The result is not looked at: a port without a datagram only costs its 50 ms.
    pollfd wait{fd, POLLIN, 0};
    poll(&wait, 1, 50);
  }
  TakeLoggerPackets(acting, headingDeg, requests);
  return requests;
}

TEST(LoggerPorts, TakesAnswersAndCounts) {
  const int n1mmPort = TestSocket().Port;
  const int pstPort = FreePortPair();
  ASSERT_GT(n1mmPort, 0);
  ASSERT_GT(pstPort, 0);
  TestSocket headingListener;
  // The ports chosen above are closed again by now, and the variables have to be set before
  // OpenLoggerPorts for it to find them.
  setenv("PALLOKE_N1MM", ("127.0.0.1:" + std::to_string(n1mmPort)).c_str(), 1);
  setenv("PALLOKE_PSTROTATOR", ("127.0.0.1:" + std::to_string(pstPort)).c_str(), 1);
  setenv("PALLOKE_N1MM_HEADING_PORT", std::to_string(headingListener.Port).c_str(), 1);
  setenv("PALLOKE_N1MM_ROTOR", "Beam", 1);
  OpenLoggerPorts();
  ASSERT_TRUE(LoggerPortProblems().empty()) << LoggerPortProblems().front();
  ASSERT_EQ(LoggerPortDescriptors().size(), 2u);

  // Before any N1MM packet the heading goes to the port's own address.
  SendLoggerHeading(10, 1000);
  // The heading travels in tenths of a degree, so 10 degrees are sent as 100.
  EXPECT_EQ(headingListener.Next(), "Beam @ 100");

  TestSocket logger;
  // Takes the second port of the pair, because the answer to a query arrives there and not at the
  // socket that asked.
  TestSocket pstAnswers(pstPort + 1);
  ASSERT_GE(pstAnswers.Fd, 0);
  const std::string turn = "<N1MMRotor><rotor>Beam</rotor><goazi>123.0</goazi><offset>0</offset></N1MMRotor>";
  // Another screen: nothing is taken, a query is not answered.
  logger.Send(n1mmPort, turn);
  logger.Send(pstPort, "<PST>AZ?</PST>");
  // The waiting datagrams are still read and counted as outside the follow screen; otherwise they
  // would turn up in the next Take.
  EXPECT_TRUE(Take(false).empty());
  EXPECT_EQ(pstAnswers.Next(100), "");

  logger.Send(n1mmPort, turn);
  logger.Send(n1mmPort, "<N1MMRotor><stop><rotor>Other</rotor></stop></N1MMRotor>");
  logger.Send(n1mmPort, "<N1MMRotor><rotor>Beam</rotor><goazi>nan</goazi></N1MMRotor>");
  logger.Send(n1mmPort, std::string(5000, '<'));
  logger.Send(n1mmPort, "<N1MMRotor><stop><rotor>Beam</rotor></stop></N1MMRotor>");
  logger.Send(pstPort, "<PST><AZIMUTH>200</AZIMUTH></PST>");
  logger.Send(pstPort, "<PST>AZ?</PST>");
  logger.Send(pstPort, "<PST><PARK>1</PARK></PST>");
  const std::vector<LoggerRequest> requests = Take(true, 199.6);
  // Of the eight datagrams, the one for another rotor, the malformed one and the overlong one are
  // dropped, and the query is answered without becoming a request. N1MM's requests come before
  // PstRotator's.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].From, LoggerKind::kN1mm);
  EXPECT_EQ(requests[0].Request.Kind, RotorRequestKind::kTurn);
  EXPECT_DOUBLE_EQ(requests[0].Request.BearingDeg, 123.0);
  EXPECT_EQ(requests[1].Request.Kind, RotorRequestKind::kStop);
  EXPECT_EQ(requests[2].From, LoggerKind::kPstRotator);
  EXPECT_DOUBLE_EQ(requests[2].Request.BearingDeg, 200);
  EXPECT_EQ(requests[3].Request.Kind, RotorRequestKind::kPark);
  // The heading 199.6 is answered in whole degrees.
  EXPECT_EQ(pstAnswers.Next(), "AZ:200\r");

  // The heading now goes to the logger's address (127.0.0.1 here too); again only when it
  // changes or 15 s have passed.
  SendLoggerHeading(123.0, 2000);
  EXPECT_EQ(headingListener.Next(), "Beam @ 1230");
  // In tenths 123.04 is still 1230, so nothing is sent. The 15 s run from the last heading sent,
  // at 2000, and this silent call does not restart them: the repeat goes out at 17000.
  SendLoggerHeading(123.04, 3000);
  EXPECT_EQ(headingListener.Next(100), "");
  SendLoggerHeading(123.0, 17000);
  EXPECT_EQ(headingListener.Next(), "Beam @ 1230");
  SendLoggerHeading(124.5, 17100);
  EXPECT_EQ(headingListener.Next(), "Beam @ 1245");

  // No Take follows, so this datagram is still waiting when the counts are asked for. It is the
  // second one outside the follow screen, after the early query.
  logger.Send(pstPort, "<PST><AZIMUTH>1</AZIMUTH></PST>");
  const std::string counts = LoggerPacketCounts();
  // Six datagrams went to this port: one on the other screen and five after it, of which the turn
  // and the stop were taken.
  EXPECT_NE(counts.find("palloke: N1MM 127.0.0.1:" + std::to_string(n1mmPort) +
                        ": 2 taken, 3 ignored (1 too long, 1 malformed, 1 for another rotor), 1 outside the "
                        "follow screen\n"),
            std::string::npos)
      << counts;
  EXPECT_NE(counts.find("palloke: PstRotator 127.0.0.1:" + std::to_string(pstPort) +
                        ": 3 taken, 2 outside the follow screen\n"),
            std::string::npos)
      << counts;
}

TEST(LoggerPorts, BoxLines) {
  EXPECT_EQ("N1MM  123.4", LoggerBoxLine(LoggerKind::kN1mm, 123.4));
  // Rounding comes before the wrap: 359.97 becomes 360.0 and is shown as 0.0. A negative bearing
  // gets a full turn added, so -160 shows as 200.0.
  EXPECT_EQ("N1MM  0.0", LoggerBoxLine(LoggerKind::kN1mm, 359.97));
  EXPECT_EQ("PstRot  200.0", LoggerBoxLine(LoggerKind::kPstRotator, -160));
}

}  // namespace
