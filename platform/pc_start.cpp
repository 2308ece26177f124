// Start and end of the virtual PC: the backend and adapter from the
// environment, the clock's start value.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/cp437.h"
#include "platform/backend.h"

// Never destroyed by the exit handlers: ExitProgram ends the backend in
// order, and an exit from inside a library (Xlib's, when the display has
// gone) must not tear down a window on a dead connection, which hangs.
std::unique_ptr<Backend>& ActiveBackend = *new std::unique_ptr<Backend>;

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "YYYY-MM-DDTHH:MM:SS" as seconds of a naive local time; 0 when invalid.
int64_t ParseClockSetting(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                  &second, &tail) != 6)
    return 0;
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
      minute > 59 || second > 59)
    return 0;
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return static_cast<int64_t>(timegm(&parts));
}

int64_t NaiveLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}

Adapter AdapterSetting(const std::string& value, Adapter fallback) {
  if (value == "vga") return Adapter::Vga;
  if (value == "ega") return Adapter::Ega;
  if (value == "cga") return Adapter::Cga;
  if (value == "none") return Adapter::None;
  return fallback;
}

}  // namespace

void StartPc(const char* programName) {
  PrinterStart(programName);
  const std::string display = Env("PC_DISPLAY");
  const bool haveDisplay = !Env("DISPLAY").empty() || !Env("WAYLAND_DISPLAY").empty();
  if (display == "headless") {
    ActiveBackend = MakeHeadlessBackend(programName);
  } else if (display == "tty") {
    ActiveBackend = MakeTtyBackend(programName);
  } else if (display == "sdl") {
    ActiveBackend = MakeSdlBackend(programName);
  } else if (!display.empty()) {
    std::fprintf(stderr, "%s: PC_DISPLAY must be sdl, tty or headless, not \"%s\"\n", programName,
                 display.c_str());
    std::exit(2);
  } else {
    if (haveDisplay) ActiveBackend = MakeSdlBackend(programName);
    if (!ActiveBackend) {
      ActiveBackend = MakeTtyBackend(programName);
    }
  }
  if (!ActiveBackend) {
    std::fprintf(stderr, "%s: no window and no terminal to run in (PC_DISPLAY=%s)\n", programName,
                 display.empty() ? "unset" : display.c_str());
    std::exit(2);
  }
  // A VGA unless PC_ADAPTER says otherwise.
  Pc.DetectedAdapter = AdapterSetting(Env("PC_ADAPTER"), Adapter::Vga);
  const std::string clock = Env("PC_CLOCK");
  if (!clock.empty()) {
    Pc.ClockStartEpochSec = ParseClockSetting(clock);
    if (Pc.ClockStartEpochSec == 0) {
      std::fprintf(stderr, "%s: PC_CLOCK must be YYYY-MM-DDTHH:MM:SS, not \"%s\"\n", programName, clock.c_str());
      std::exit(2);
    }
  } else if (ActiveBackend->VirtualClock()) {
    Pc.ClockStartEpochSec = NaiveLocalNow();
  }
  TextMode();
}

void ExitProgram(int exitCode) {
  const bool printed = PrinterFinish();
  if (ActiveBackend) ActiveBackend->Shutdown(exitCode);
  // The screen is gone: what the printer could not take goes to stderr.
  if (!printed) std::fprintf(stderr, "%s\n", Cp437ToUtf8(PrinterMessage()).c_str());
  const std::string unsaved = PrinterUnsavedText();
  if (!unsaved.empty()) std::fputs(unsaved.c_str(), stderr);
  std::fflush(nullptr);
  std::exit(exitCode);
}

std::string DataFilePath(const char* fileName) {
  const std::string folder = Env("PALLOKE_DATA");
  if (folder.empty()) return fileName;
  return folder + "/" + fileName;
}
