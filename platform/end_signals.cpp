#include "platform/end_signals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/pc.h"

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// How long the program may take to reach a wait after the first signal,
// and after a further one, before it is ended in the handler.
constexpr unsigned kFirstSignalGraceSec = 3;
constexpr unsigned kFurtherSignalGraceSec = 1;
constexpr size_t kNoteRoom = 16384;

int wakePipe[2] = {-1, -1};
// Standard error for the handler: a description of its own that never
// blocks where stderr is a terminal or a pipe (a file does not block).
int noteFd = STDERR_FILENO;
volatile sig_atomic_t firstSignal = 0;
volatile sig_atomic_t signalCount = 0;
volatile sig_atomic_t ending = 0;
volatile sig_atomic_t printWait = 0;
volatile sig_atomic_t printChild = 0;
volatile sig_atomic_t furtherGraceArmed = 0;
volatile sig_atomic_t exitCodes[NSIG];
void (*volatile restoreInHandler)() = nullptr;
// Two buffers, so that the handler never reads the one being written.
char notes[2][kNoteRoom];
size_t noteLengths[2] = {0, 0};
std::atomic<int> noteInUse{-1};

void WriteWithoutWaiting(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, text, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}

[[noreturn]] void EndInHandler() {
  const pid_t child = printChild;
  if (child > 0) kill(child, SIGKILL);
  if (restoreInHandler) restoreInHandler();
  const int note = noteInUse.load();
  if (note >= 0) WriteWithoutWaiting(noteFd, notes[note], noteLengths[note]);
  _exit(EndSignalExitCode(firstSignal));
}

// Only an end signal arms the watchdog: an alarm of anyone else's (a test
// harness's timer) must not end the program.
void OnWatchdog(int) {
  if (!printWait && firstSignal != 0) EndInHandler();
}

void OnEndSignal(int signalNumber) {
  const int savedErrno = errno;
  ++signalCount;
  if (firstSignal == 0) firstSignal = signalNumber;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
  if (!printWait) {
    if (signalCount == 1) {
      alarm(kFirstSignalGraceSec);
    } else if (!furtherGraceArmed) {
      furtherGraceArmed = 1;
      alarm(kFurtherSignalGraceSec);
    }
  }
  errno = savedErrno;
}

int OpenNoteFd() {
  struct stat info {};
  if (fstat(STDERR_FILENO, &info) != 0 || S_ISREG(info.st_mode)) return STDERR_FILENO;
  const int fd = open("/proc/self/fd/2", O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return fd >= 0 ? fd : STDERR_FILENO;
}

}  // namespace

void CatchEndSignals(void (*emergencyRestore)()) {
  restoreInHandler = emergencyRestore;
  if (wakePipe[0] >= 0) return;
  for (auto& code : exitCodes) code = -1;
  if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  noteFd = OpenNoteFd();
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kEndSignals) sigaction(signalNumber, &action, nullptr);
  struct sigaction watchdog {};
  watchdog.sa_handler = OnWatchdog;
  sigemptyset(&watchdog.sa_mask);
  sigaction(SIGALRM, &watchdog, nullptr);
}

int EndSignalWakeFd() { return wakePipe[0]; }
int PendingEndSignal() { return firstSignal; }
int EndSignalCount() { return signalCount; }
void MarkProgramEnding() { ending = 1; }
bool ProgramEnding() { return ending != 0; }

int EndSignalExitCode(int signalNumber) {
  if (signalNumber > 0 && signalNumber < NSIG && exitCodes[signalNumber] >= 0) return exitCodes[signalNumber];
  return 128 + signalNumber;
}

void SetEndSignalExitCode(int signalNumber, int exitCode) {
  if (signalNumber > 0 && signalNumber < NSIG) exitCodes[signalNumber] = exitCode;
}

void EnterPrintWait(int child) {
  printChild = child;
  printWait = 1;
}

void LeavePrintWait() {
  printWait = 0;
  printChild = 0;
  // The program goes on towards its end: the watchdog again.
  if (firstSignal != 0) alarm(kFurtherSignalGraceSec + kFirstSignalGraceSec);
}

void SayWithoutWaiting(const std::string& utf8Text) { WriteWithoutWaiting(noteFd, utf8Text.data(), utf8Text.size()); }

void SetEndSignalNote(const std::string& utf8Text) {
  const int next = noteInUse.load() == 0 ? 1 : 0;
  const size_t length = std::min(utf8Text.size(), kNoteRoom);
  std::memcpy(notes[next], utf8Text.data(), length);
  noteLengths[next] = length;
  noteInUse.store(length > 0 ? next : -1);
}

// Once the program is marked as ending this does nothing, so the shutdown can itself wait or read
// the clock.
void EndOnPendingSignal() {
  if (firstSignal != 0 && !ending) EndProgramOnSignal(firstSignal);
}
