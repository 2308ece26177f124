/*
 * Runs a real rotctld as a child process for tests and talks to it over loopback TCP. Starting
 * takes an unused port, spawns the daemon with its output discarded, and connects repeatedly until
 * it accepts. The port and process id kept in RotatorDaemon then serve the later questions, each
 * on a connection of its own. Stopping kills and reaps the child and resets the id, so a second
 * stop does nothing.
 */
#include "tests/palloke/rotctld_daemon.h"

#include <fcntl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

int ConnectLoopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool RotctldAvailable() { return ::access("/usr/bin/rotctld", X_OK) == 0; }

// The port is left at zero, so bind lets the kernel choose one and getsockname reads it back. The
// socket closes before the return, which leaves the port for the daemon to bind.
int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

bool StartRotatorDaemon(RotatorDaemon& daemon) {
  daemon.Port = FreeLoopbackPort();
  const std::string port = std::to_string(daemon.Port);
  const char* argv[] = {"rotctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&daemon.Pid, "/usr/bin/rotctld", &actions, nullptr,
                                  const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    // A failed spawn leaves the id unspecified; with -1, StopRotatorDaemon signals no process.
    daemon.Pid = -1;
    return false;
  }
  for (int i = 0; i < 100; ++i) {  // up to 5 s
    const int fd = ConnectLoopback(daemon.Port);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The child may still run without accepting connections, so it is killed and reaped here.
  StopRotatorDaemon(daemon);
  return false;
}

void StopRotatorDaemon(RotatorDaemon& daemon) {
  if (daemon.Pid <= 0) return;
  ::kill(daemon.Pid, SIGCONT);
  ::kill(daemon.Pid, SIGKILL);
  ::waitpid(daemon.Pid, nullptr, 0);
  daemon.Pid = -1;
}

std::vector<std::string> AskRotatorDaemon(const RotatorDaemon& daemon, const std::string& command, int lines) {
  std::vector<std::string> reply;
  const int fd = ConnectLoopback(daemon.Port);
  if (fd < 0) return reply;
  const std::string text = command + "\n";
  // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE would end the test
  // program.
  if (::send(fd, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
    ::close(fd);
    return reply;
  }
  std::string buffer;
  // One read may hold half a line or several, so text collects in the buffer until a newline
  // comes. The 2 s limit applies to each wait. Lines completed before a time-out or a close are
  // still returned.
  while (static_cast<int>(reply.size()) < lines) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) != 1) break;
    char chunk[256];
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    buffer.append(chunk, static_cast<size_t>(n));
    size_t end;
    while ((end = buffer.find('\n')) != std::string::npos && static_cast<int>(reply.size()) < lines) {
      reply.push_back(buffer.substr(0, end));
      buffer.erase(0, end + 1);
    }
  }
  ::close(fd);
  return reply;
}
