// The line printer behind LPT1, chosen by the printer setting: "lp[:QUEUE]" (CUPS,
// one job per listing), "file:PATH" (lines appended in UTF-8) or "none".
// Lines that do not reach the printer are kept in a file of their own, so
// a failing printer loses nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "common/cp437.h"
#include "common/settings.h"
#include "common/translation.h"
#include "platform/backend.h"
#include "platform/devices/printer_lp.h"
#include "platform/end_signals.h"
#include "platform/pc.h"

namespace {

enum class PrinterKind { None, File, Lp };

struct PrinterSetting {
  PrinterKind Kind = PrinterKind::Lp;
  std::string Value;  // file path or queue name (empty: the default queue)
};

struct PrinterListing {
  std::string ProgramName = "pc";
  std::vector<std::string> JobLines;  // lines of the CUPS job not yet sent (CP437)
  std::string JobQueue;               // queue of those lines
  std::string PendingPath;            // file that holds those lines until the job is sent
  bool PendingWhole = false;          // every one of them reached that file
  bool Failed = false;                // this listing failed; its later lines are kept
  std::string Reason;                 // what failed (CP437)
  std::string KeptPath;               // file of the last failed listing's lines
  std::string Unsaved;                // lines kept nowhere (UTF-8)
  std::string Message;
};

PrinterListing Printer;

// Characters of a message row: column 80 stays free, so no row wraps.
constexpr size_t kMessageRowRoom = 79;

// The printer the setting names; a value that names none ends the program
// (checked at the start, before a listing can depend on it).
PrinterSetting ReadSetting() {
  const SettingValue given = Setting("printer");
  const std::string text = given.Given() ? given.Text : "lp";
  PrinterSetting setting;
  if (text == "none") {
    setting.Kind = PrinterKind::None;
  } else if (text.rfind("file:", 0) == 0 && text.size() > 5) {
    setting.Kind = PrinterKind::File;
    setting.Value = text.substr(5);
  } else if (text == "lp" || text == "lp:") {
    setting.Kind = PrinterKind::Lp;
  } else if (text.rfind("lp:", 0) == 0 && ValidQueueName(text.substr(3))) {
    setting.Kind = PrinterKind::Lp;
    setting.Value = text.substr(3);
  } else if (text.rfind("lp:", 0) == 0) {
    RefuseSetting(given, "is not lp:QUEUE with a CUPS queue name (letters, digits, _ . - @ /, not starting with -)");
  } else {
    RefuseSetting(given, "is not lp, lp:QUEUE, file:PATH or none");
  }
  return setting;
}

// Appends to the file PC_PRINTER names. It is opened without waiting and
// taken only when it is a regular file, a terminal or /dev/null: a FIFO or
// another device would stop the program or write to a device. False with
// `notPlain` set when the file is there but not one of those.
bool AppendToPrinterFile(const std::string& path, const std::string& text, bool& notPlain) {
  notPlain = false;
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat info {}, devNull {};
  const bool taken = fstat(fd, &info) == 0 &&
                     (S_ISREG(info.st_mode) ||
                      (S_ISCHR(info.st_mode) && (isatty(fd) || (stat("/dev/null", &devNull) == 0 &&
                                                                 devNull.st_rdev == info.st_rdev))));
  if (!taken) {
    notPlain = true;
    close(fd);
    return false;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return close(fd) == 0 && done == text.size();
}

bool AppendToFile(const std::string& path, const std::string& text) {
  FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

bool MakeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string StateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/" + Printer.ProgramName;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/" + Printer.ProgramName;
  return "";
}

// Makes a file for kept lines: tuloste-YYYYMMDD-HHMMSS.txt in the state
// folder, or in /tmp when that cannot be made. Empty when none can be made.
std::string MakeListingFile() {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string folders[] = {StateFolder(), "/tmp"};
  for (const std::string& folder : folders) {
    if (folder.empty() || !MakeFolders(folder)) continue;
    for (int n = 1; n < 100; ++n) {
      const std::string path =
          folder + "/tuloste-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".txt";
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0) {
        close(fd);
        return path;
      }
      if (errno != EEXIST) break;
    }
  }
  return "";
}

bool MakeKeptFile() {
  if (Printer.KeptPath.empty()) Printer.KeptPath = MakeListingFile();
  return !Printer.KeptPath.empty();
}

std::string Utf8Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Cp437ToUtf8(line) + "\n";
  return text;
}

// What standard error says when the program is ended in a signal handler,
// where nothing can be composed: kept beforehand at every change.
void UpdateEndSignalNote() {
  std::string note;
  if (!Printer.KeptPath.empty() && !Printer.Message.empty()) note = Cp437ToUtf8(Printer.Message) + "\n";
  if (!Printer.JobLines.empty()) {
    // TRANSLATORS: at most 58 cells
    const char* const ended = Tr("ohjelma lopetettiin ennen tulostusta");
    const std::string reason = Tr("Tulostus ei onnistu: ") + std::string(ended) + "\n";
    if (Printer.PendingWhole)
      note += Cp437ToUtf8(reason + Tr("Tuloste on tallessa tiedostossa\n")) + Printer.PendingPath + "\n";
    else note += Cp437ToUtf8(reason) + Utf8Lines(Printer.JobLines);
  }
  SetEndSignalNote(note + Printer.Unsaved);
}

// The reason takes one row at most, so the rows below always name the file
// that keeps the listing, however long the reason (a long PC_PRINTER).
void ComposeMessage() {
  const std::string prefix = Tr("Tulostus ei onnistu: ");
  Printer.Message = prefix + VisibleText(Printer.Reason, kMessageRowRoom - std::min(prefix.size(), kMessageRowRoom)) + "\n";
  if (Printer.Unsaved.empty())
    Printer.Message += Tr("Tuloste on tallessa tiedostossa\n") + VisibleText(Utf8ToCp437(Printer.KeptPath));
  else
    Printer.Message += Tr("Tulostetta ei voi tallentaa; se kirjoitetaan lopuksi virhetulosteeseen");
}

void KeepLines(const std::vector<std::string>& lines) {
  const std::string text = Utf8Lines(lines);
  if (!(MakeKeptFile() && AppendToFile(Printer.KeptPath, text))) Printer.Unsaved += text;
  ComposeMessage();
  UpdateEndSignalNote();
}

// A CUPS job's line, kept in its file from the first line on, so that no
// way of ending loses the listing before it is sent.
void QueueJobLine(const std::string& line, const std::string& queue) {
  if (Printer.JobLines.empty()) {
    Printer.JobQueue = queue;
    Printer.PendingPath = MakeListingFile();
    Printer.PendingWhole = !Printer.PendingPath.empty();
  }
  Printer.JobLines.push_back(line);
  if (Printer.PendingWhole) Printer.PendingWhole = AppendToFile(Printer.PendingPath, Utf8Lines({line}));
  UpdateEndSignalNote();
}

// Each failed listing is kept in a file of its own.
void FailListing(const std::string& reason, const std::vector<std::string>& lines) {
  Printer.Failed = true;
  Printer.KeptPath.clear();
  Printer.Reason = reason;
  KeepLines(lines);
}

}  // namespace

void PrinterStart(const char* programName) {
  if (programName && *programName) Printer.ProgramName = programName;
  ReadSetting();
}

bool PrinterWriteLine(const std::string& line) {
  const PrinterSetting setting = ReadSetting();
  if (setting.Kind == PrinterKind::None) return true;
  if (Printer.Failed) {
    KeepLines({line});
    return false;
  }
  switch (setting.Kind) {
    case PrinterKind::File: {
      bool notPlain = false;
      if (AppendToPrinterFile(setting.Value, Cp437ToUtf8(line) + "\n", notPlain)) return true;
      const std::string path = VisibleText(Utf8ToCp437(setting.Value));
      if (notPlain)
        FailListing(std::string(Tr("tiedosto ")) + path + Tr(" ei ole tavallinen tiedosto"), {line});
      else
        FailListing(Tr("tiedostoon ") + path + Tr(" ei voi kirjoittaa"), {line});
      return false;
    }
    case PrinterKind::Lp: QueueJobLine(line, setting.Value); return true;
    case PrinterKind::None: break;
  }
  return true;
}

bool PrinterFinish() {
  bool ok = !Printer.Failed;
  if (!Printer.JobLines.empty()) {
    const std::string text = Utf8Lines(Printer.JobLines);
    // lp may take up to its time limit: what the program put on the screen
    // before the wait (that the listing is being printed) is seen meanwhile.
    if (ActiveBackend) ActiveBackend->Present();
    std::string reason;
    const bool sent = SendLpJob(Printer.JobQueue, Printer.ProgramName, text, reason);
    if (sent && !Printer.PendingPath.empty()) unlink(Printer.PendingPath.c_str());
    if (!sent && Printer.PendingWhole) {  // its file already keeps it
      Printer.Failed = true;
      Printer.KeptPath = Printer.PendingPath;
      Printer.Reason = reason;
      ComposeMessage();
    } else if (!sent) {
      if (!Printer.PendingPath.empty()) unlink(Printer.PendingPath.c_str());
      FailListing(reason, Printer.JobLines);
    }
    ok = ok && sent;
    Printer.JobLines.clear();
    Printer.PendingPath.clear();
    Printer.PendingWhole = false;
    UpdateEndSignalNote();
  }
  Printer.Failed = false;  // the next listing tries the printer again
  return ok;
}

std::string PrinterMessage() { return Printer.Message; }
std::string PrinterKeptPath() { return Printer.KeptPath; }

std::string PrinterUnsavedText() {
  std::string text;
  text.swap(Printer.Unsaved);
  UpdateEndSignalNote();
  return text;
}
