// What a backend gives the virtual PC: a way to show the screen, keys, time
// and sound. One backend runs per program; SDL and ncurses types stay in
// their own files.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc_state.h"

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen if it changed (and handles blinking).
  virtual void Present() = 0;
  // Waits up to `timeoutMs` for one key; pushes its codes onto Pc.KeyQueue
  // and returns true, or returns false after the wait. Never spins.
  virtual bool WaitForKey(int timeoutMs) = 0;
  // As WaitForKey, but also ends (with false) as soon as one of `fds` can
  // be read. A backend that does not watch them (a test's stand-in) sees
  // a datagram only when its wait ends.
  virtual bool WaitForKeyOrInput(int timeoutMs, const std::vector<int>& fds) {
    (void)fds;
    return WaitForKey(timeoutMs);
  }
  // Monotonic milliseconds since start.
  virtual uint64_t NowMs() = 0;
  // Lets `ms` pass (a real sleep, or virtual time).
  virtual void Sleep(int ms) = 0;
  // Lets `ms` pass, ending early with true when Esc is typed (the Esc is
  // taken; other keys typed meanwhile stay queued in order).
  virtual bool SleepUnlessEscape(int ms);
  virtual void Bell() = 0;
  // Opens or closes the graphics window/surface; false when it cannot.
  virtual bool OpenGraphics() { return true; }
  virtual void CloseGraphics() {}
  // Called once by ExitProgram before the process ends.
  virtual void Shutdown(int exitCode) = 0;
  // Called instead of Shutdown when a signal ends the program: gives the
  // terminal back at once, leaving no screen text and waiting for nothing.
  virtual void CloseForSignal() {}
  // Whether the clock is virtual (headless) or real.
  virtual bool VirtualClock() const { return false; }
};

extern std::unique_ptr<Backend>& ActiveBackend;

std::unique_ptr<Backend> MakeHeadlessBackend(const std::string& programName);
// Null when no window can be made (no display).
std::unique_ptr<Backend> MakeSdlBackend(const std::string& programName);
// Null when there is no terminal.
std::unique_ptr<Backend> MakeTtyBackend(const std::string& programName);
