// A rotator daemon that speaks the rotctld network protocol
// ("rotctld:HOST:PORT") as a Rotator: bearings go out as "P az 0" to 0.1
// degree, the position comes back from "p", "S" stops, and the range is the
// daemon's own ("\dump_caps": Min Azimuth / Max Azimuth). It needs no
// calibration file and has no manual switch.
//
// Every read has a time-out, every reply a size limit: a dead, silent or
// flooding daemon is dropped (the rotator reads as not ready, a turn under
// way as lost) and called again now and then.
#include "platform/devices/rotctld_rotator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/cp437.h"
#include "common/translation.h"
#include "platform/devices/host_lookup.h"
#include "platform/devices/rotctld_reply.h"
#include "platform/monotonic_clock.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
// A host name is looked up once, at the start; a resolver that does not
// answer in this time leaves the port without its daemon.
constexpr int kLookupTimeoutMs = 2000;
// Commands in a row that found lines no command asked for: a daemon that
// keeps sending them is out of step with its own protocol.
constexpr int kStaleRepliesLimit = 3;
constexpr int kReplyTimeoutMs = 1000;
// What a daemon may send for one command (with what was waiting before it):
// a reply to "p" or "P" is a few bytes, so more is a daemon flooding the
// link, which would otherwise keep the program reading for ever. The caps
// dump is longer (some 2.5 kB from Hamlib 4.5) and has its own limit.
constexpr size_t kReplyLimitBytes = 4096;
constexpr size_t kCapsReplyLimitBytes = 32768;
constexpr size_t kLineLimitBytes = 4096;
// A poll younger than this is answered from the last position.
constexpr int kPollIntervalMs = 100;
// How often a daemon that was lost is called again.
constexpr int kReconnectIntervalMs = 2000;
// On the azimuth sent, to the resolution it was sent with.
constexpr double kOnTargetDeg = 0.1;
// A rotator that comes to rest this near the azimuth sent has arrived: real
// controllers stop a degree or so short.
constexpr double kAtRestNearDeg = 2.0;
constexpr double kAtRestStillDeg = 0.05;

double AngleGapDeg(double a, double b) {
  const double gap = std::fmod(std::fabs(a - b), 360.0);
  return gap > 180 ? 360 - gap : gap;
}

class RotctldRotator final : public Rotator {
 public:
  RotctldRotator(const std::string& hostAndPort, int lptNumber)
      : label_("LPT" + std::to_string(lptNumber) + ": rotctld " + hostAndPort + " ") {
    const size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == hostAndPort.size()) {
      message_ = label_ + Tr("asetus on muotoa rotctld:KONE:PORTTI");
      return;
    }
    host_ = hostAndPort.substr(0, colon);
    if (host_.size() > 2 && host_.front() == '[' && host_.back() == ']') host_ = host_.substr(1, host_.size() - 2);
    port_ = hostAndPort.substr(colon + 1);
    if (!ValidPort(port_)) {
      message_ = label_ + Tr("portin on oltava 1...65535");
      return;
    }
    if (!LookUpDaemon()) return;
    usable_ = true;
    Connect();
  }

  ~RotctldRotator() override { Drop(""); }

  bool Ready() override { return Reachable() && RefreshAzimuth(); }
  bool Manual() override { return false; }
  // A daemon that reports where the antenna is takes turns; nothing moves.
  bool ConfirmAutomatic() override { return Ready(); }

  bool StartTurn(double azimuthDeg) override {
    haveTarget_ = false;
    if (!Reachable() || !std::isfinite(azimuthDeg)) return false;
    targetAzDeg_ = std::round(azimuthDeg * 10) / 10;
    haveTarget_ = SendTarget();
    return haveTarget_;
  }

  TurnProgress Progress() override {
    // Each answer is a new reading: a caller's waiting loop (whose clock may
    // not be the wall's, as in headless runs) is paced by the rotator, and
    // never floods the daemon.
    const int64_t age = MonotonicMs() - lastPollMs_;
    if (haveTarget_ && havePosition_ && age < kPollIntervalMs)
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollIntervalMs - age));
    if (!RefreshAzimuth()) return fd_ < 0 ? TurnProgress::kLost : TurnProgress::kTurning;
    if (!haveTarget_) return TurnProgress::kTurning;
    const double gap = AngleGapDeg(presentAzDeg_, targetAzDeg_);
    const bool atRest = havePrevious_ && std::fabs(presentAzDeg_ - previousAzDeg_) < kAtRestStillDeg;
    return gap <= kOnTargetDeg + 1e-9 || (atRest && gap <= kAtRestNearDeg) ? TurnProgress::kArrived
                                                                           : TurnProgress::kTurning;
  }

  bool Position(double& azimuthDeg) override {
    if (!RefreshAzimuth()) return false;
    azimuthDeg = presentAzDeg_;
    return true;
  }

  void Stop() override {
    haveTarget_ = false;
    // The antenna moved on since the last reading: where it stopped is asked anew.
    havePosition_ = false;
    int code = 0;
    if (fd_ >= 0 && Command("S\n")) ReadReport(code);
  }

  RotatorRange Range() override { return range_; }
  std::string Message() override { return VisibleText(message_); }

 private:
  static bool ValidPort(const std::string& port) {
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const long number = std::strtol(port.c_str(), nullptr, 10);
    return number >= 1 && number <= 65535;
  }

  bool LookUpDaemon() {
    bool timedOut = false;
    std::string problem;
    if (LookUpHost(host_, port_, kLookupTimeoutMs, addresses_, timedOut, problem)) return true;
    if (timedOut) message_ = label_ + Tr("ei l\x94ydy (nimipalvelu ei vastannut)");
    // TRANSLATORS: at most 40 cells (row 22 holds the port and this reason)
    else message_ = label_ + Tr("ei l\x94ydy (") + VisibleText(Utf8ToCp437(problem)) + ")";
    return false;
  }

  // Connected, calling a lost daemon again when it is time to.
  bool Reachable() {
    if (!usable_) return false;
    if (fd_ < 0 && MonotonicMs() - lastConnectMs_ >= kReconnectIntervalMs) Connect();
    return fd_ >= 0;
  }

  // "P az 0" for targetAzDeg_; false when it was not taken.
  bool SendTarget() {
    char command[64];
    std::snprintf(command, sizeof command, "P %.1f 0\n", targetAzDeg_);
    int code = 0;
    if (!Command(command) || !ReadReport(code)) return false;
    if (code == 0) return true;
    // TRANSLATORS: at most 40 cells (row 22 holds the port and this reason)
    message_ = label_ + Tr("ei hyv\x84ksy suuntaa");
    return false;
  }

  // Asks "p" unless the last answer is fresh.
  bool RefreshAzimuth() {
    if (!Reachable()) return false;
    if (havePosition_ && MonotonicMs() - lastPollMs_ < kPollIntervalMs) return true;
    std::string az, el;
    if (!Command("p\n") || !ReadLine(az) || ErrorReport(az) || !ReadLine(el) || ErrorReport(el)) return false;
    double value = 0;
    if (!ParseAzimuthReply(az, value)) {
      Drop(Tr("vastasi oudosti: ") + Utf8ToCp437(az));
      return false;
    }
    havePrevious_ = havePosition_;
    previousAzDeg_ = presentAzDeg_;
    presentAzDeg_ = value;
    havePosition_ = true;
    lastPollMs_ = MonotonicMs();
    return true;
  }

  // The daemon's azimuth range from its caps dump; a daemon that gives none
  // is taken as 0..360.
  void ReadRange() {
    range_ = RotatorRange{};
    if (!Command("\\dump_caps\n", kCapsReplyLimitBytes)) return;
    // A first line other than the dump's title (an error report, or a daemon
    // without the command) gives no range; what follows it is dropped as
    // stale before the next command.
    std::string line;
    if (!ReadLine(line) || line.compare(0, 9, "Caps dump") != 0) return;
    double low = NAN, high = NAN;
    while (ReadLine(line)) {
      int code = 0;
      if (ParseReportLine(line, code)) {
        if (code == 0 && low < high && low >= -360 && high <= 720) range_ = RotatorRange{low, high};
        return;
      }
      double value = 0;
      if (ParseCapsValue(line, "Min Azimuth:", value)) low = value;
      if (ParseCapsValue(line, "Max Azimuth:", value)) high = value;
    }
  }

  void Connect() {
    lastConnectMs_ = MonotonicMs();
    int error = ETIMEDOUT;
    for (const HostAddress& a : addresses_) {
      if (fd_ >= 0) break;
      const int fd = ::socket(a.Family, a.SocketType | SOCK_NONBLOCK | SOCK_CLOEXEC, a.Protocol);
      if (fd < 0) {
        error = errno;
        continue;
      }
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.Address), a.Length) != 0 && errno != EINPROGRESS) {
        error = errno;
        ::close(fd);
        continue;
      }
      pollfd p{fd, POLLOUT, 0};
      int soError = ETIMEDOUT;
      socklen_t length = sizeof soError;
      if (::poll(&p, 1, kConnectTimeoutMs) == 1) getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length);
      if (soError != 0) {
        error = soError;
        ::close(fd);
        continue;
      }
      fd_ = fd;
    }
    if (fd_ < 0) {
      message_ = label_ + Tr("ei vastaa (") + Utf8ToCp437(std::strerror(error)) + ")";
      return;
    }
    message_.clear();
    buffer_.clear();
    havePosition_ = false;
    havePrevious_ = false;
    staleReplies_ = 0;
    ReadRange();
    // A daemon called again during a turn is told the azimuth again.
    if (fd_ >= 0 && haveTarget_) haveTarget_ = SendTarget();
  }

  void Drop(const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    havePosition_ = false;
    havePrevious_ = false;
    if (!why.empty()) message_ = label_ + why;
  }

  bool Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, kReplyTimeoutMs) != 1) {
        Drop(Tr("ei ota vastaan"));
        return false;
      }
      const ssize_t n = ::send(fd_, text.data() + done, text.size() - done, MSG_NOSIGNAL);
      if (n <= 0) {
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // TRANSLATORS: at most 40 cells (row 22 holds the port and this reason)
        Drop(Tr("yhteys katkesi"));
        return false;
      }
      done += static_cast<size_t>(n);
    }
    return true;
  }

  // A command begins with no line waiting: what is there was sent after the
  // end of an earlier reply, and is dropped so that this reply is read in
  // step. A daemon that does so again and again, or sends more than a reply
  // could hold, is dropped as misbehaving.
  bool Command(const std::string& text, size_t replyLimit = kReplyLimitBytes) {
    bool stale = !buffer_.empty();
    size_t drained = buffer_.size();
    buffer_.clear();
    char chunk[256];
    for (ssize_t n; drained <= kReplyLimitBytes && (n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
      stale = true;
      drained += static_cast<size_t>(n);
    }
    staleReplies_ = stale ? staleReplies_ + 1 : 0;
    if (staleReplies_ >= kStaleRepliesLimit || drained > kReplyLimitBytes) {
      DropAsFlooding();
      return false;
    }
    replyBytes_ = 0;
    replyLimit_ = replyLimit;
    replyDeadlineMs_ = MonotonicMs() + kReplyTimeoutMs;
    return Send(text);
  }

  void DropAsFlooding() { Drop(Tr("l\x84hett\x84\x84 ylim\x84\x84r\x84isi\x84 rivej\x84")); }

  // A reply line that is rotctld's error report ("RPRT -1" where values
  // were asked): the daemon is there but says the rotator failed. The card
  // reads as not ready and the message names the report.
  bool ErrorReport(const std::string& line) {
    int code = 0;
    if (!ParseReportLine(line, code)) return false;
    message_ = label_ + Tr("vastasi virheell\x84: ") + VisibleText(line);
    havePosition_ = false;
    return true;
  }

  // The report line that ends the reply to a command without values; lines
  // before it are not part of the reply and are skipped.
  bool ReadReport(int& code) {
    for (std::string line; ReadLine(line);)
      if (ParseReportLine(line, code)) return true;
    return false;
  }

  // One line without its end; false (and the daemon dropped) on time-out.
  bool ReadLine(std::string& line) {
    // One time limit for the whole reply, so a daemon that sends it a byte
    // at a time cannot hold the program either.
    const int64_t deadline = replyDeadlineMs_;
    for (;;) {
      if (TakeReplyLine(buffer_, line)) return true;
      const int64_t left = deadline - MonotonicMs();
      pollfd p{fd_, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) != 1) {
        Drop(Tr("ei vastaa"));
        return false;
      }
      char chunk[256];
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) {
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        Drop(Tr("yhteys katkesi"));
        return false;
      }
      buffer_.append(chunk, static_cast<size_t>(n));
      replyBytes_ += static_cast<size_t>(n);
      if (replyBytes_ > replyLimit_) {
        DropAsFlooding();
        return false;
      }
      if (buffer_.size() > kLineLimitBytes && buffer_.find('\n') == std::string::npos) {
        Drop(Tr("vastasi liian pitk\x84sti"));
        return false;
      }
    }
  }

  std::string label_;
  std::string host_, port_;
  std::string message_;
  std::string buffer_;
  size_t replyBytes_ = 0;
  size_t replyLimit_ = kReplyLimitBytes;
  int64_t replyDeadlineMs_ = 0;
  bool usable_ = false;
  int fd_ = -1;
  int64_t lastConnectMs_ = 0;
  int64_t lastPollMs_ = 0;
  bool havePosition_ = false;
  double presentAzDeg_ = 0;
  bool havePrevious_ = false;
  double previousAzDeg_ = 0;
  bool haveTarget_ = false;
  double targetAzDeg_ = 0;
  int staleReplies_ = 0;
  RotatorRange range_;
  std::vector<HostAddress> addresses_;
};

}  // namespace

std::unique_ptr<Rotator> MakeRotctldRotator(const std::string& hostAndPort, int lptNumber) {
  return std::make_unique<RotctldRotator>(hostAndPort, lptNumber);
}
