#include "platform/devices/printer_lp.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/cp437.h"
#include "common/translation.h"
#include "platform/end_signals.h"
#include "platform/monotonic_clock.h"

namespace {

// A CUPS server that does not answer must not hang the program.
constexpr int kJobTimeLimitMs = 60000;
constexpr size_t kErrorTextLimit = 4096;
constexpr int kExecFailedExit = 127;
// After this long a job that the program's end waits for is told about on
// standard error: the terminal has been given back and shows nothing else.
constexpr int kSlowJobNoteMs = 1000;

std::string FirstLine(const std::string& text) {
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return "";
  size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

const char* SlowJobNote() {
  // TRANSLATORS: at most 100 cells: a line on standard error
  return Tr("tulostetta l\x84hetet\x84\x84n yh\x84; uusi Ctrl-C tallentaa sen tiedostoon");
}

}  // namespace

bool ValidQueueName(const std::string& queue) {
  // A leading '-' could be taken by lp for an option.
  if (queue.empty() || queue.size() > 127 || queue[0] == '-') return false;
  for (const char c : queue) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-' || c == '@' || c == '/';
    if (!ok) return false;
  }
  return true;
}

bool SendLpJob(const std::string& queue, const std::string& title, const std::string& utf8Text,
               std::string& reason) {
  std::vector<std::string> args = {"lp", "-t", title};
  if (!queue.empty()) {
    args.push_back("-d");
    args.push_back(queue);
  }
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  int input[2], errors[2];
  if (pipe2(input, O_CLOEXEC) != 0) {
    reason = Tr("lp-komentoa ei voi k\x84ynnist\x84\x84");
    return false;
  }
  if (pipe2(errors, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    reason = Tr("lp-komentoa ei voi k\x84ynnist\x84\x84");
    return false;
  }
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls here. lp's report of the job id must
    // not reach the terminal screen, and without a controlling terminal it
    // cannot stop to ask for a password there.
    setsid();
    dup2(input[0], 0);
    dup2(devNull >= 0 ? devNull : errors[1], 1);
    dup2(errors[1], 2);
    execvp("lp", argv.data());
    _exit(kExecFailedExit);
  }
  close(input[0]);
  close(errors[1]);
  if (devNull >= 0) close(devNull);
  if (pid < 0) {
    close(input[1]);
    close(errors[0]);
    reason = Tr("lp-komentoa ei voi k\x84ynnist\x84\x84");
    return false;
  }

  // lp may end without reading (no server, no queue): a write then must
  // give EPIPE, not end the program.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  fcntl(input[1], F_SETFL, O_NONBLOCK);
  fcntl(errors[0], F_SETFL, O_NONBLOCK);
  int inputFd = input[1];
  bool errorsOpen = true;
  size_t written = 0;
  std::string errorText;
  int status = 0;
  bool exited = false, timedOut = false, brokenOff = false;
  const int64_t deadline = MonotonicMs() + kJobTimeLimitMs;
  // A signal to end the program breaks the job off: its lines are kept.
  const int signalsBefore = EndSignalCount();
  EnterPrintWait(pid);
  const bool screenGone = ProgramEnding() && PendingEndSignal() != 0;
  const int64_t noteAt = MonotonicMs() + kSlowJobNoteMs;
  bool noted = false;
  if (utf8Text.empty()) {
    close(inputFd);
    inputFd = -1;
  }
  for (;;) {
    if (!exited && waitpid(pid, &status, WNOHANG) == pid) exited = true;
    if (exited && inputFd >= 0) {  // ended before reading everything
      close(inputFd);
      inputFd = -1;
    }
    if (exited && !errorsOpen) break;
    const int64_t left = deadline - MonotonicMs();
    if (screenGone && !noted && MonotonicMs() >= noteAt) {
      noted = true;
      SayWithoutWaiting(title + ": " + Cp437ToUtf8(SlowJobNote()) + "\n");
    }
    brokenOff = EndSignalCount() != signalsBefore;
    if (left <= 0 || brokenOff) {
      if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        timedOut = !brokenOff;
      }
      break;
    }
    pollfd fds[2];
    int count = 0, inputIndex = -1, errorsIndex = -1;
    if (inputFd >= 0) {
      inputIndex = count;
      fds[count++] = {inputFd, POLLOUT, 0};
    }
    if (errorsOpen) {
      errorsIndex = count;
      fds[count++] = {errors[0], POLLIN, 0};
    }
    // Short waits: the child's end is noticed by waitpid between them.
    const int ready = count > 0 ? poll(fds, count, exited ? 0 : static_cast<int>(left < 20 ? left : 20)) : 0;
    if (count == 0) usleep(10000);
    if (ready > 0 && inputIndex >= 0 && fds[inputIndex].revents) {
      const ssize_t n = write(inputFd, utf8Text.data() + written, utf8Text.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == utf8Text.size()) {
        close(inputFd);
        inputFd = -1;
      }
    }
    if (errorsIndex >= 0 && (ready > 0 ? fds[errorsIndex].revents != 0 : exited)) {
      char buffer[512];
      const ssize_t n = read(errors[0], buffer, sizeof buffer);
      if (n > 0) {
        if (errorText.size() < kErrorTextLimit) errorText.append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR) || exited) {
        errorsOpen = false;
      }
    }
  }
  LeavePrintWait();
  if (inputFd >= 0) close(inputFd);
  close(errors[0]);
  sigaction(SIGPIPE, &previous, nullptr);

  if (brokenOff && !exited) {
    reason = Tr("tulostus keskeytettiin");
    return false;
  }
  if (timedOut) {
    reason = Tr("lp ei vastannut minuutissa");
    return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && written == utf8Text.size()) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kExecFailedExit) {
    reason = Tr("lp-komentoa ei l\x94ydy (CUPS puuttuu)");
    return false;
  }
  const std::string line = FirstLine(errorText);
  if (!line.empty()) reason = VisibleText(Utf8ToCp437(line));
  else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) reason = Tr("lp ei lukenut koko tulostetta");
  else if (WIFEXITED(status)) reason = Tr("lp p\x84\x84ttyi koodilla ") + std::to_string(WEXITSTATUS(status));
  else reason = Tr("lp keskeytyi");
  return false;
}
