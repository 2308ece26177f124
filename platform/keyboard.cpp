// Keyboard, delay, bell and clock on top of the active backend.
#include <ctime>

#include "platform/backend.h"
#include "platform/end_signals.h"
#include "platform/hot_keys.h"

namespace {
// An empty poll of KeyPressed waits for a key until the next tenth of a
// second of the PC clock: nothing a program shows changes in between (the
// real-time display shows whole seconds), so a polling loop sees each new
// second at once and wakes at most ten times a second.
constexpr int kPollStepMs = 100;
// On virtual time an empty poll lets this much pass, so that a scripted
// session's clock goes on as it always has.
constexpr int kVirtualPollMs = 10;

// The code after a 0 is a scan code (kScanF7 is 'A'), never a key.
bool NextIsScanCode = false;
char HotKey = 0;
void (*HotKeyAction)() = nullptr;

int PopKey() {
  const int code = Pc.KeyQueue.front();
  Pc.KeyQueue.pop_front();
  NextIsScanCode = !NextIsScanCode && code == kKeyExtended;
  return code;
}

bool EndKeyOn = false;

// F4 as the next key ends the program while the end key is on.
void EndOnEndKey() {
  const auto& queue = Pc.KeyQueue;
  if (!EndKeyOn || NextIsScanCode || queue.size() < 2) return;
  if (queue[0] != kKeyExtended || queue[1] != kScanF4) return;
  Pc.KeyQueue.clear();
  ExitProgram(0);
}

// Runs the hot key's action when it is the next key; the action may read
// keys of its own.
bool TakeHotKey() {
  static bool running = false;  // not again from inside its own action
  if (!HotKeyAction || running || NextIsScanCode || Pc.KeyQueue.empty()) return false;
  if (Pc.KeyQueue.front() != static_cast<uint8_t>(HotKey)) return false;
  PopKey();
  running = true;
  HotKeyAction();
  running = false;
  return true;
}
}  // namespace

bool SetEndKey(bool on) {
  const bool was = EndKeyOn;
  EndKeyOn = on;
  return was;
}

void TakeWaitingHotKeys() {
  while (TakeHotKey()) {}
}

void AcceptMouseClicks(bool accept) {
  Pc.MouseClicksAccepted = accept;
  if (!accept) Pc.MouseClickPixels.clear();
}

bool TakeMouseClick(int& x, int& y) {
  if (Pc.MouseClickPixels.empty()) return false;
  x = Pc.MouseClickPixels.front().first;
  y = Pc.MouseClickPixels.front().second;
  Pc.MouseClickPixels.pop_front();
  return true;
}

void SetHotKey(char key, void (*action)()) {
  HotKey = key;
  HotKeyAction = key ? action : nullptr;
}

// A signal that asked the program to end is acted on wherever it waits,
// sleeps or reads the clock: a long computation comes by one of these.
int ReadKey() {
  for (;;) {
    while (Pc.KeyQueue.empty()) {
      EndOnPendingSignal();
      ActiveBackend->Present();
      ActiveBackend->WaitForKey(-1);
    }
    EndOnEndKey();
    if (!TakeHotKey()) return PopKey();
  }
}

namespace {
// Milliseconds of the PC clock (as GetTime reads it) into its current tenth.
int MsIntoTenth() {
  if (Pc.ClockStartEpochSec != 0) return static_cast<int>(ActiveBackend->NowMs() % kPollStepMs);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int>(now.tv_nsec / 1000000 % kPollStepMs);
}
}  // namespace

bool KeyPressed() {
  EndOnPendingSignal();
  EndOnEndKey();
  while (TakeHotKey()) {}
  if (!Pc.KeyQueue.empty()) return true;
  ActiveBackend->Present();
  // One millisecond past the tenth: the backends count whole milliseconds,
  // and a wait that ends a fraction early would cost a second wakeup.
  const int waitMs = ActiveBackend->VirtualClock() ? kVirtualPollMs : kPollStepMs - MsIntoTenth() + 1;
  const bool woken = ActiveBackend->WaitForKey(waitMs);
  EndOnEndKey();
  if (!TakeHotKey()) return woken || !Pc.KeyQueue.empty();
  while (TakeHotKey()) {}
  return !Pc.KeyQueue.empty();
}

void Delay(int milliseconds) {
  EndOnPendingSignal();
  if (milliseconds <= 0) return;
  ActiveBackend->Present();
  ActiveBackend->Sleep(milliseconds);
}

void Bell() {
  ++Pc.BellCount;
  ActiveBackend->Bell();
}

uint64_t ClockMs() {
  EndOnPendingSignal();
  return ActiveBackend->NowMs();
}

namespace {
// The PC clock as broken-down local time.
std::tm ClockNow(int& hundredths) {
  std::tm parts{};
  if (Pc.ClockStartEpochSec != 0 || ActiveBackend->VirtualClock()) {
    const uint64_t ms = ActiveBackend->NowMs();
    const std::time_t seconds = static_cast<std::time_t>(Pc.ClockStartEpochSec + static_cast<int64_t>(ms / 1000));
    gmtime_r(&seconds, &parts);  // the start value is kept as a naive local time
    hundredths = static_cast<int>((ms % 1000) / 10);
  } else {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, &parts);
    hundredths = static_cast<int>(now.tv_nsec / 10000000);
  }
  return parts;
}
}  // namespace

std::tm ClockParts(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return parts;
}

void GetDate(int& year, int& month, int& day, int& dayOfWeek) {
  int hundredths = 0;
  const std::tm parts = ClockNow(hundredths);
  year = parts.tm_year + 1900;
  month = parts.tm_mon + 1;
  day = parts.tm_mday;
  dayOfWeek = parts.tm_wday;
}

void GetTime(int& hour, int& minute, int& second, int& hundredths) {
  const std::tm parts = ClockNow(hundredths);
  hour = parts.tm_hour;
  minute = parts.tm_min;
  second = parts.tm_sec;
}
