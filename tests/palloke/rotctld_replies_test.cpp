// The rotctld rotator against scripted daemons on 127.0.0.1 that send what
// a real one should not: lines after a reply, a flood of them, error
// reports, and a setting with a port out of range or a host name; and a
// daemon whose range begins below north.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "common/cp437.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/rotator/steered_rotator.h"
#include "platform/pc.h"
#include "tests/palloke/places_test_files.h"
#include "tests/palloke/rotator_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

// A daemon in a thread: each command line gets what `reply` gives for it
// (its text and how many commands came before it on the connection).
class ScriptedDaemon {
 public:
  using Reply = std::function<std::string(const std::string& command, int index)>;

  // The socket listens before the thread starts, so a client can connect as soon as the
  // constructor returns. Port 0 lets the kernel choose, and getsockname tells which port it was.
  explicit ScriptedDaemon(Reply reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // Serve looks at the flag at least every 50 ms while it waits. The join comes before the close
  // because the thread still polls the listener until it ends.
  ~ScriptedDaemon() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  int Port() const { return port_; }

 private:
  // Serves one connection at a time; a second client waits in the listen queue until the first one
  // closes. The command index starts from 0 again on each connection.
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 50) != 1) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      std::string pending;
      int index = 0;
      while (!stop_) {
        pollfd c{connection, POLLIN, 0};
        if (::poll(&c, 1, 50) != 1) continue;
        char chunk[256];
        const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        pending.append(chunk, static_cast<size_t>(n));
        // Commands that arrive in one read are answered one by one, in order. An unfinished line
        // stays in pending until the rest of it comes.
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
          const std::string text = reply_(pending.substr(0, end), index++);
          pending.erase(0, end + 1);
          ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        }
      }
      ::close(connection);
    }
  }

  Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void InstallDaemon(const std::string& hostAndPort) {
  ResetHeadlessPc();
  State = ProgramState{};
  Steering = RotatorSteeringRecord{};
  UseFreshDataFolder();
  InstallRecordedCard("rotctld:" + hostAndPort);
}

std::string Message() { return Cp437ToUtf8(SteeredRotator().Message()); }

std::string Label(int port) { return "LPT1: rotctld 127.0.0.1:" + std::to_string(port) + " "; }

// Status reads with a pause between them, so that each asks the daemon.
bool ReadyAfterPolls(int polls) {
  bool ready = false;
  for (int i = 0; i < polls; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(130));
    ready = SteeredRotator().Ready();
  }
  return ready;
}

// An antenna that is at once where it is sent, with the commands it got.
struct Antenna {
  double Azimuth = 0;
  std::string Caps;  // the reply to \\dump_caps; none when empty
  std::vector<std::string> Commands;
  std::string Answer(const std::string& command) {
    Commands.push_back(command);
    if (command == "\\dump_caps" && !Caps.empty()) return Caps;
    if (command == "p") {
      char text[64];
      std::snprintf(text, sizeof text, "%.6f\n0.000000\n", Azimuth);
      return text;
    }
    if (command.rfind("P ", 0) == 0) {
      Azimuth = std::atof(command.c_str() + 2);
      if (Azimuth < 0) Azimuth += 360;
      return "RPRT 0\n";
    }
    return "RPRT -4\n";
  }
};

}  // namespace

TEST(RotctldReplies, LineAfterAReplyIsDroppedAndTheTurnArrives) {
  Antenna antenna;
  ScriptedDaemon daemon([&antenna](const std::string& command, int index) {
    // One value line too many after the first reply only.
    return antenna.Answer(command) + (index == 0 ? "0.000000\n" : "");
  });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  ASSERT_TRUE(SteeredRotator().Ready());
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;
  TurnAntenna();
  EXPECT_EQ("Antennin ohjaus: Suuntaohjaus valmis          ", TextAt(14, 25, 46));
  EXPECT_NEAR(90, antenna.Azimuth, 1.0);
  EXPECT_EQ("", Message());
}

TEST(RotctldReplies, DaemonThatKeepsSendingExtraLinesIsDroppedAsMisbehaving) {
  Antenna antenna;
  ScriptedDaemon daemon([&antenna](const std::string& command, int) { return antenna.Answer(command) + "0\n"; });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  EXPECT_FALSE(ReadyAfterPolls(4));
  EXPECT_EQ(Label(daemon.Port()) + "lähettää ylimääräisiä rivejä", Message());
}

TEST(RotctldReplies, ErrorReportToThePositionQuestionIsNamedAsSuch) {
  ScriptedDaemon daemon([](const std::string&, int) { return std::string("RPRT -1\n"); });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SteeredRotator().Ready());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));  // no time-out
  EXPECT_EQ(Label(daemon.Port()) + "vastasi virheellä: RPRT -1", Message());
}

TEST(RotctldReplies, PortOutsideItsRangeIsRefused) {
  for (const char* port : {"110337", "0", "65536", "45x", "-1", "99999999999999999999"}) {
    InstallDaemon(std::string("127.0.0.1:") + port);
    EXPECT_EQ("LPT1: rotctld 127.0.0.1:" + std::string(port) + " portin on oltava 1...65535", Message()) << port;
    EXPECT_FALSE(SteeredRotator().Ready()) << port;
  }
}

TEST(RotctldReplies, HostNameIsLookedUp) {
  Antenna antenna;
  ScriptedDaemon daemon([&antenna](const std::string& command, int) { return antenna.Answer(command); });
  InstallDaemon("localhost:" + std::to_string(daemon.Port()));
  EXPECT_TRUE(SteeredRotator().Ready());
  EXPECT_EQ("", Message());
}

TEST(RotctldReplies, DaemonTextIsShownNotObeyed) {
  ScriptedDaemon daemon([](const std::string&, int) { return std::string("\a\b\x1b[2J\x7fjunk\x01\r\n0\n"); });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  EXPECT_FALSE(SteeredRotator().Ready());
  EXPECT_EQ(Label(daemon.Port()) + "vastasi oudosti: ???[2J?junk?", Message());
}

TEST(RotctldReplies, BearingOutsideTheRangeIsSentAsTheAzimuthWithin) {
  // A rotator of -180..180: bearing 200 is -160 to it; 17.9 stays itself.
  Antenna antenna;
  antenna.Caps = "Caps dump for model:\t1\nMin Azimuth:\t\t-180.00\nMax Azimuth:\t\t180.00\nRPRT 0\n";
  ScriptedDaemon daemon([&antenna](const std::string& command, int) { return antenna.Answer(command); });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  EXPECT_EQ(-180.0, SteeredRotator().Range().MinAzimuthDeg);
  EXPECT_EQ(180.0, SteeredRotator().Range().MaxAzimuthDeg);
  Steering.Mode = RotatorModeKind::kAutomatic;
  for (double bearing : {200.04, 17.9}) {
    State.RotatorBearing = bearing;
    EXPECT_TRUE(TurnAntenna()) << bearing;
    EXPECT_EQ("Antennin ohjaus: Suuntaohjaus valmis          ", TextAt(14, 25, 46)) << bearing;
  }
  std::vector<std::string> turns;
  for (const std::string& command : antenna.Commands)
    if (command.rfind("P ", 0) == 0) turns.push_back(command);
  EXPECT_EQ((std::vector<std::string>{"P -160.0 0", "P 17.9 0"}), turns);
}

TEST(RotctldReplies, DaemonWithoutCapsIsTakenAsAFullCircle) {
  Antenna antenna;  // answers \dump_caps with RPRT -4
  ScriptedDaemon daemon([&antenna](const std::string& command, int) { return antenna.Answer(command); });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  EXPECT_TRUE(SteeredRotator().Ready());
  EXPECT_EQ(0.0, SteeredRotator().Range().MinAzimuthDeg);
  EXPECT_EQ(360.0, SteeredRotator().Range().MaxAzimuthDeg);
}

TEST(RotctldReplies, FloodingDaemonIsDroppedAndTheTurnEndsAtOnce) {
  // Answers the turn with lines without end (a few MB stand for them), or
  // sends them after a position reply, before the next command.
  const std::string flood(4 << 20, '\n');
  for (const bool afterPosition : {false, true}) {
    Antenna antenna;
    std::atomic<int> positions{0};
    ScriptedDaemon daemon([&](const std::string& command, int) {
      if (command.rfind("P ", 0) == 0) return afterPosition ? std::string("RPRT 0\n") : "0.00" + flood;  // not moving
      const std::string answer = antenna.Answer(command);
      if (afterPosition && command == "p" && ++positions == 3) return answer + "0.00" + flood;
      return answer;
    });
    InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
    Steering.Mode = RotatorModeKind::kAutomatic;
    State.RotatorBearing = 90;
    const auto start = std::chrono::steady_clock::now();
    TurnAntenna();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << afterPosition;
    EXPECT_LT(positions, 6) << afterPosition;  // dropped at once, not read on
    EXPECT_EQ(Label(daemon.Port()) + "lähettää ylimääräisiä rivejä", Message()) << afterPosition;
    EXPECT_FALSE(SteeredRotator().Ready()) << afterPosition;
    if (!afterPosition) EXPECT_EQ(std::string(46, ' '), TextAt(14, 25, 46));  // no turn started
    else EXPECT_EQ("Time out -- Suuntaohjaus ei toimi !           ", TextAt(14, 25, 46));
  }
}

TEST(RotctldReplies, EscStopsATurnThatNeverArrives) {
  Antenna antenna;
  ScriptedDaemon daemon([&antenna](const std::string& command, int) {
    if (command.rfind("P ", 0) == 0) return std::string("RPRT 0\n");  // taken, but the antenna never moves
    return antenna.Answer(command);
  });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;
  QueueKeys("{Esc}");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(TurnAntenna());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // Stopped where it stands: it never moved from 0.
  EXPECT_EQ("Antennin ohjaus: Pysäytetty, suunta 0.0       ", TextAt(14, 25, 46));
  EXPECT_NE(std::find(antenna.Commands.begin(), antenna.Commands.end(), "S"), antenna.Commands.end());
}

TEST(RotctldReplies, TurnsTakeTheShortestWayTheRangeAllowsAndEscStops) {
  // Hamlib's dummy's range, -180..450; the antenna where each turn begins.
  struct {
    double StandsAtDeg, BearingDeg;
    const char* Range;  // PALLOKE_ROTATOR_RANGE, or null
    const char* Sent;
  } const cases[] = {
      {350, 10, nullptr, "P 370.0 0"},  // over the overlap, not 340 degrees back
      {100, 10, nullptr, "P 10.0 0"},      {25, 200, nullptr, "P 200.0 0"},
      {25, 200, "-180:180", "P -160.0 0"},  // the setting narrows the daemon's range
      {350, 10, "0:360", "P 10.0 0"},
  };
  for (const auto& c : cases) {
    Antenna antenna;
    antenna.Caps = "Caps dump for model:\t1\nMin Azimuth:\t\t-180.00\nMax Azimuth:\t\t450.00\nRPRT 0\n";
    antenna.Azimuth = c.StandsAtDeg;
    ScriptedDaemon daemon([&antenna](const std::string& command, int) { return antenna.Answer(command); });
    if (c.Range) setenv("PALLOKE_ROTATOR_RANGE", c.Range, 1);
    InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
    Steering.Mode = RotatorModeKind::kAutomatic;
    State.RotatorBearing = c.BearingDeg;
    EXPECT_TRUE(TurnAntenna()) << c.Sent;
    unsetenv("PALLOKE_ROTATOR_RANGE");
    std::vector<std::string> turns;
    for (const std::string& command : antenna.Commands)
      if (command.rfind("P ", 0) == 0) turns.push_back(command);
    EXPECT_EQ(std::vector<std::string>{c.Sent}, turns);
  }

  // A turn that does not get there: Esc sends the stop at once, and row 25
  // says where the antenna stands, as a bearing.
  Antenna stuck;
  stuck.Caps = "Caps dump for model:\t1\nMin Azimuth:\t\t-180.00\nMax Azimuth:\t\t450.00\nRPRT 0\n";
  stuck.Azimuth = 370.04;
  ScriptedDaemon daemon([&stuck](const std::string& command, int) {
    if (command.rfind("P ", 0) == 0) {
      stuck.Commands.push_back(command);
      return std::string("RPRT 0\n");  // taken, but the antenna does not move
    }
    return stuck.Answer(command);
  });
  InstallDaemon("127.0.0.1:" + std::to_string(daemon.Port()));
  Steering.Mode = RotatorModeKind::kAutomatic;
  State.RotatorBearing = 90;
  QueueKeys("{Esc}");
  EXPECT_TRUE(TurnAntenna());
  const auto turn = std::find(stuck.Commands.begin(), stuck.Commands.end(), "P 450.0 0");
  ASSERT_NE(turn, stuck.Commands.end());
  EXPECT_NE(std::find(turn, stuck.Commands.end(), "S"), stuck.Commands.end());
  EXPECT_EQ("Antennin ohjaus: Pysäytetty, suunta 10.0      ", TextAt(14, 25, 46));
}
