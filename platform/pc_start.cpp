// Start and end of the virtual PC: the backend and adapter from the
// settings, the clock's start value.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/cp437.h"
#include "common/settings.h"
#include "platform/backend.h"
#include "platform/end_signals.h"

// Never destroyed by the exit handlers: ExitProgram ends the backend in
// order, and an exit from inside a library (Xlib's, when the display has
// gone) must not tear down a window on a dead connection, which hangs.
std::unique_ptr<Backend>& ActiveBackend = *new std::unique_ptr<Backend>;

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// Exactly "YYYY-MM-DDTHH:MM:SS" (every field with all its digits, nothing
// around it, a date the calendar has) as seconds of a naive local time;
// 0 when not.
int64_t ParseClockSetting(const std::string& text) {
  static const char kShape[] = "9999-99-99T99:99:99";
  if (text.size() != sizeof kShape - 1) return 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '9' ? !digit : text[i] != kShape[i]) return 0;
  }
  const auto field = [&text](size_t at, size_t length) { return std::atoi(text.substr(at, length).c_str()); };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return 0;
  std::tm parts = ClockParts(year, month, day, hour, minute, second);
  return static_cast<int64_t>(timegm(&parts));
}

int64_t NaiveLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}

// The adapter the setting names (a VGA when unset); the program ends with
// code 2 at a value it does not know, as at an unknown display.
Adapter AdapterSetting() {
  const SettingValue setting = Setting("adapter");
  const std::string& value = setting.Text;
  if (value.empty() || value == "vga") return Adapter::Vga;
  if (value == "ega") return Adapter::Ega;
  if (value == "cga") return Adapter::Cga;
  if (value == "none") return Adapter::None;
  RefuseSetting(setting, "is not vga, ega, cga or none");
}

// The clock's start from PC_CLOCK: 0 when unset (the backend's own clock);
// the program ends with code 2 at a value that is not a real time.
int64_t ClockSetting(const char* programName) {
  const std::string clock = Env("PC_CLOCK");
  if (clock.empty()) return 0;
  const int64_t start = ParseClockSetting(clock);
  if (start == 0) {
    std::fprintf(stderr, "%s: PC_CLOCK: '%s' is not a date and time YYYY-MM-DDTHH:MM:SS\n", programName,
                 VisibleUtf8(clock).c_str());
    std::exit(2);
  }
  return start;
}

bool whatWasNotDoneReported = false;
std::string (*EndAction)() = nullptr;

// Once: a second end (a signal during the action) goes on without it.
std::string RunEndAction() {
  std::string (*action)() = EndAction;
  EndAction = nullptr;
  return action ? action() : std::string();
}

// The screen is gone: what the printer could not take (and where it is
// kept), and the data files that could not be read, go to stderr.
void ReportWhatWasNotDone(bool printed) {
  whatWasNotDoneReported = true;
  if (!printed) std::fprintf(stderr, "%s\n", Cp437ToUtf8(PrinterMessage()).c_str());
  std::fputs(TakeDataFileComplaints().c_str(), stderr);
  const std::string unsaved = PrinterUnsavedText();
  if (!unsaved.empty()) std::fputs(unsaved.c_str(), stderr);
  std::fflush(nullptr);
}

// An exit from inside a library may come before the end's report or in the
// middle of the end (the display lost while lp runs): the report is made
// once, and a kept listing is named, as on a signal.
void FinishOnUnexpectedExit() {
  if (whatWasNotDoneReported) return;
  MarkProgramEnding();
  const bool printed = PrinterFinish();
  ReportWhatWasNotDone(printed && PrinterKeptPath().empty());
}

}  // namespace

void StartPc(const char* programName) {
  PrinterStart(programName);
  // Before the backend: SDL leaves signals alone that already have a handler.
  CatchEndSignals(nullptr);
  // An exit from inside a library (Xlib's, when the X server has gone)
  // still sends or keeps the listing.
  std::atexit(FinishOnUnexpectedExit);
  // Every setting is checked before a backend takes the terminal or a window.
  const Adapter adapter = AdapterSetting();
  const int64_t clockStart = ClockSetting(programName);
  const SettingValue displaySetting = Setting("display");
  const std::string& display = displaySetting.Text;
  const bool haveDisplay = !Env("DISPLAY").empty() || !Env("WAYLAND_DISPLAY").empty();
  if (display == "headless") {
    ActiveBackend = MakeHeadlessBackend(programName);
  } else if (display == "tty") {
    ActiveBackend = MakeTtyBackend(programName);
  } else if (display == "sdl") {
    ActiveBackend = MakeSdlBackend(programName);
  } else if (!display.empty()) {
    RefuseSetting(displaySetting, "is not sdl, tty or headless");
  } else {
    if (haveDisplay) ActiveBackend = MakeSdlBackend(programName);
    if (!ActiveBackend) {
      ActiveBackend = MakeTtyBackend(programName);
    }
  }
  if (!ActiveBackend) {
    std::fprintf(stderr, "%s: no window and no terminal to run in (display %s)\n", programName,
                 display.empty() ? "not set" : display.c_str());
    std::exit(2);
  }
  Pc.DetectedAdapter = adapter;
  if (clockStart != 0) Pc.ClockStartEpochSec = clockStart;
  else if (ActiveBackend->VirtualClock()) Pc.ClockStartEpochSec = NaiveLocalNow();
  TextMode();
}

void SetProgramEndAction(std::string (*action)()) { EndAction = action; }

void ExitProgram(int exitCode) {
  MarkProgramEnding();
  const std::string endReport = RunEndAction();
  const bool printed = PrinterFinish();
  if (ActiveBackend) ActiveBackend->Shutdown(exitCode);
  std::fputs(endReport.c_str(), stderr);
  ReportWhatWasNotDone(printed);
  std::exit(exitCode);
}

void EndProgramOnSignal(int signalNumber) {
  MarkProgramEnding();
  const std::string endReport = RunEndAction();
  if (ActiveBackend) ActiveBackend->CloseForSignal();
  std::fputs(endReport.c_str(), stderr);
  // The screen that named a kept listing is gone with the terminal: the
  // file is named again on stderr.
  const bool printed = PrinterFinish();
  ReportWhatWasNotDone(printed && PrinterKeptPath().empty());
  std::exit(EndSignalExitCode(signalNumber));
}

std::string DataFilePath(const char* fileName) {
  const std::string folder = Setting("data").Text;
  if (folder.empty()) return fileName;
  return folder + "/" + fileName;
}
