/*
 * The handler leaves a signal number, a count and a byte in a pipe, and ordinary code picks these
 * up and ends the program outside the handler.
 */
#include "platform/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "platform/pc.h"

namespace {

int wakePipe[2] = {-1, -1};
volatile sig_atomic_t firstSignal = 0;
volatile sig_atomic_t signalCount = 0;
volatile sig_atomic_t ending = 0;
void (*volatile restoreInHandler)() = nullptr;

void OnEndSignal(int signalNumber) {
  ++signalCount;
  if (firstSignal == 0) {
    firstSignal = signalNumber;
  } else if (!ending) {
    // Asked twice and still not ending: whatever runs never waits.
    if (restoreInHandler) restoreInHandler();
    // By shell custom the status is 128 plus the first signal, so SIGINT (2) gives 130.
    _exit(128 + firstSignal);
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
}

}  // namespace

void CatchEndSignals(void (*emergencyRestore)()) {
  restoreInHandler = emergencyRestore;
  // An open pipe means the handlers are already installed.
  if (wakePipe[0] >= 0) return;
  if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

int EndSignalWakeFd() { return wakePipe[0]; }
int PendingEndSignal() { return firstSignal; }
int EndSignalCount() { return signalCount; }
void MarkProgramEnding() { ending = 1; }
bool ProgramEnding() { return ending != 0; }

// Once the program is marked as ending this does nothing, so the shutdown can itself wait or read
// the clock.
void EndOnPendingSignal() {
  if (firstSignal != 0 && !ending) EndProgramOnSignal(firstSignal);
}
