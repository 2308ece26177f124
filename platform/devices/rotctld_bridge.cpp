// The rotator card played in front of a rotator daemon that speaks the
// rotctld network protocol ("rotctld:HOST:PORT"), on the lines of
// platform/rotator_card_lines.h. Where it differs from a card:
//   ready      while the daemon answers (not while it cannot be reached, stops
//              answering, or ANTACTRL.DTA cannot be read)
//   on target  the present azimuth ("p") is within the tolerance of the
//              bearing of the value latched
//   manual     never: a daemon has no manual switch
//   channel 0  the only one; strobes for another are dropped
//
// A card value is turned into the bearing the card would turn it to with the
// calibration in ANTACTRL.DTA (BearingOfCardValue). The value is sent as
// "P az 0" only when the program goes on waiting for it (the second status read after the strobe still finding the
// antenna elsewhere): the card check strobes 0, 1, 2, ... with one status
// read each and so is answered from the present azimuth without moving the
// antenna; the channel select that begins the next transfer drops a value
// never sent. Every read has a time-out; a dead or silent daemon is dropped
// and shows as a card that is not ready, and is called again now and then.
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

#include "common/cp437.h"
#include "common/formats/rotator_calibration.h"
#include "common/translation.h"
#include "platform/devices/port_devices.h"
#include "platform/monotonic_clock.h"
#include "platform/rotator_card_lines.h"
#include "platform/pc.h"
#include "platform/devices/host_lookup.h"
#include "platform/devices/rotctld_reply.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
// A host name is looked up once, at the start; a resolver that does not
// answer in this time leaves the port without its daemon.
constexpr int kLookupTimeoutMs = 2000;
// Commands in a row that found lines no command asked for: a daemon that
// keeps sending them is out of step with its own protocol.
constexpr int kStaleRepliesLimit = 3;
constexpr int kReplyTimeoutMs = 1000;
// Shortest time between two azimuth polls; while the antenna turns, a status
// read waits for it, so a waiting loop never floods the daemon.
constexpr int kPollIntervalMs = 100;
// How often a daemon that was lost is called again.
constexpr int kReconnectIntervalMs = 2000;

double AngleGapDeg(double a, double b) {
  const double gap = std::fmod(std::fabs(a - b), 360.0);
  return gap > 180 ? 360 - gap : gap;
}

class RotctldBridge : public ParallelPortDevice {
 public:
  RotctldBridge(const std::string& hostAndPort, int lptNumber)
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
    if (!LoadCalibration() || !LookUpDaemon()) return;
    usable_ = true;
    Connect();
  }

  ~RotctldBridge() override { Drop(""); }

  uint8_t ReadRegister(int offset) override {
    if (offset == kPortData) return data_;
    if (offset == kPortControl) return control_;
    return ReadStatus();
  }

  void WriteRegister(int offset, uint8_t value) override {
    if (offset == kPortData) data_ = value;
    if (offset != kPortControl) return;
    const bool strobe = !(control_ & kCardControlStrobe) && (value & kCardControlStrobe);
    // A write that leaves the strobe low begins a new transfer (the channel
    // select): the program has stopped waiting for a value not yet sent, so
    // a failed check never sends its last value when the check is retried.
    const bool newTransfer = !(control_ & kCardControlStrobe) && !(value & kCardControlStrobe);
    control_ = value;
    if (newTransfer && !sent_) haveTarget_ = false;
    if (!strobe || !(value & kCardControlChannel0)) return;
    haveTarget_ = true;
    targetBearingDeg_ = BearingOfCardValue(calibration_, data_);
    sent_ = false;
    readsSinceStrobe_ = 0;
  }

  std::string Message() override { return message_; }

 private:
  bool LoadCalibration() {
    if (!ReadCalibrationFile(OpenDataFile("ANTACTRL.DTA"), calibration_)) {
      message_ = label_ + Tr("ei kalibrointia: ANTACTRL.DTA puuttuu");
      return false;
    }
    if (!(std::fabs(calibration_.CalValuePerDegree) > 1e-9)) {
      message_ = label_ + Tr("ANTACTRL.DTA: yksik\x94it\x84 asteelle 0");
      return false;
    }
    toleranceDeg_ = std::fmax(1.0, 0.5 / std::fabs(calibration_.CalValuePerDegree));
    return true;
  }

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

  uint8_t ReadStatus() {
    if (!usable_) return 0;
    if (fd_ < 0 && MonotonicMs() - lastConnectMs_ >= kReconnectIntervalMs) Connect();
    if (fd_ < 0 || !RefreshAzimuth()) return kCardStatusIdleLines;
    const bool onTarget = haveTarget_ && AngleGapDeg(presentAzDeg_, targetBearingDeg_) <= toleranceDeg_;
    if (haveTarget_ && !onTarget && !sent_ && ++readsSinceStrobe_ >= 2) {
      sent_ = true;
      if (!SendPosition(targetBearingDeg_)) return kCardStatusIdleLines;
    }
    return static_cast<uint8_t>(kCardStatusIdleLines | kCardStatusReady | (onTarget ? kCardStatusOnTarget : 0));
  }

  // Polls "p" unless the last poll is fresh; while a turn is under way the
  // poll waits for its interval instead.
  bool RefreshAzimuth() {
    const bool turning = sent_ && AngleGapDeg(presentAzDeg_, targetBearingDeg_) > toleranceDeg_;
    const int64_t age = MonotonicMs() - lastPollMs_;
    if (havePosition_ && age < kPollIntervalMs) {
      if (!turning) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollIntervalMs - age));
    }
    std::string az, el;
    if (!Command("p\n") || !ReadLine(az) || ErrorReport(az) || !ReadLine(el) || ErrorReport(el)) return false;
    double value = 0;
    if (!ParseAzimuthReply(az, value)) {
      Drop(Tr("vastasi oudosti: ") + Utf8ToCp437(az));
      return false;
    }
    presentAzDeg_ = value;
    havePosition_ = true;
    lastPollMs_ = MonotonicMs();
    return true;
  }

  // "P az 0"; a rotator whose range is -180..180 refuses 180..360, so that
  // half is offered again as a negative azimuth.
  bool SendPosition(double bearingDeg) {
    for (double az : {bearingDeg, bearingDeg - 360}) {
      char command[64];
      std::snprintf(command, sizeof command, "P %.2f 0\n", az);
      int code = 0;
      if (!Command(command) || !ReadReport(code)) return false;
      if (code == 0) return true;
      if (bearingDeg <= 180) break;
    }
    // TRANSLATORS: at most 40 cells (row 22 holds the port and this reason)
    message_ = label_ + Tr("ei hyv\x84ksy suuntaa");
    return true;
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
    staleReplies_ = 0;
  }

  void Drop(const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    havePosition_ = false;
    sent_ = false;  // a daemon called again is told the value again
    readsSinceStrobe_ = 0;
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
  // step. A daemon that does so again and again is dropped as misbehaving.
  bool Command(const std::string& text) {
    char chunk[256];
    bool stale = !buffer_.empty();
    for (ssize_t n; (n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) stale = true;
    buffer_.clear();
    staleReplies_ = stale ? staleReplies_ + 1 : 0;
    if (staleReplies_ >= kStaleRepliesLimit) {
      Drop(Tr("l\x84hett\x84\x84 ylim\x84\x84r\x84isi\x84 rivej\x84"));
      return false;
    }
    return Send(text);
  }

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
    const int64_t deadline = MonotonicMs() + kReplyTimeoutMs;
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
      if (buffer_.size() > 4096) {
        Drop(Tr("vastasi liian pitk\x84sti"));
        return false;
      }
    }
  }

  std::string label_;
  std::string host_, port_;
  std::string message_;
  std::string buffer_;
  RotatorCalibrationRecord calibration_{};
  double toleranceDeg_ = 1;
  bool usable_ = false;
  int fd_ = -1;
  int64_t lastConnectMs_ = 0;
  int64_t lastPollMs_ = 0;
  bool havePosition_ = false;
  double presentAzDeg_ = 0;
  bool haveTarget_ = false;
  double targetBearingDeg_ = 0;
  bool sent_ = false;
  int readsSinceStrobe_ = 0;
  int staleReplies_ = 0;
  std::vector<HostAddress> addresses_;
  uint8_t data_ = 0;
  uint8_t control_ = 0;
};

}  // namespace

std::unique_ptr<ParallelPortDevice> MakeRotctldBridge(const std::string& hostAndPort, int lptNumber) {
  return std::make_unique<RotctldBridge>(hostAndPort, lptNumber);
}
