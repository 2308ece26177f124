/*
 * Gathers the command line and the settings file into one process-wide record, and answers later
 * look-ups from it and from the environment, which is read anew each time. StartSettings fills the
 * record: options first, then the file, and a failure in either ends the program through Refuse.
 * The value arrays run parallel to kKnownSettings, so an index from IndexOf fits the table and
 * both arrays. Values are stored unchecked, each with its origin, so that RefuseSetting can later
 * name the place a bad one came from.
 */
#include "common/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A row's place here is also its index in the arrays of values. The null row must stay last:
// kSettingCount leaves out one row, and a reader outside this file has only the null Name to stop
// at.
const SettingInfo kKnownSettings[] = {
    {"display", "PC_DISPLAY", "sdl|tty|headless", "a window, the terminal, or none (tests)", true},
    {"adapter", "PC_ADAPTER", "vga|ega|cga|none", "the display adapter the programs find", true},
    {"term-graphics", "PC_TERM_GRAPHICS", "auto|sixel|kitty|iterm2|symbols", "how the terminal shows the map", true},
    {"lpt1", "PC_LPT1", "none|sim[:OPTIONS]|ppdev:/dev/parportN|rotctld:HOST:PORT", "the rotator on LPT1", true},
    {"lpt2", "PC_LPT2", "none|sim[:OPTIONS]|ppdev:/dev/parportN|rotctld:HOST:PORT", "the rotator on LPT2", true},
    {"printer", "PC_PRINTER", "lp[:QUEUE]|file:PATH|none", "where LINKAARI prints (lp: the CUPS default)", true},
    {"data", "PALLOKE_DATA", "FOLDER", "the data files (and where dta cty writes)", true},
    {"rotator-timeout", "PALLOKE_ROTATOR_TIMEOUT", "SECONDS", "how long a turn may take (120)", true},
    {"map", "PALLOKE_MAP", "world|azimuthal", "the map at start (A on a map screen switches)", true},
    {"wsjtx", "PALLOKE_WSJTX", "HOST:PORT", "where WSJT-X or JTDX sends its datagrams (127.0.0.1:2237)", true},
    {"n1mm", "PALLOKE_N1MM", "HOST:PORT", "where N1MM Logger+'s rotor packets come (127.0.0.1:12040)", true},
    {"n1mm-rotor", "PALLOKE_N1MM_ROTOR", "NAME", "the rotor name of the packets and the heading (PALLOKE)", true},
    {"n1mm-heading-port", "PALLOKE_N1MM_HEADING_PORT", "PORT", "where N1MM Logger+ takes the heading (13010)", true},
    {"pstrotator", "PALLOKE_PSTROTATOR", "HOST:PORT", "where PstRotator's commands come (127.0.0.1:12000)", true},
    {"rotator-range", "PALLOKE_ROTATOR_RANGE", "MIN:MAX", "the azimuths turns stay within, over the rotator's own",
     true},
    {"park", "PALLOKE_PARK", "DEGREES", "the bearing the antenna parks at when the program ends", true},
    {nullptr, nullptr, nullptr, nullptr, false},
};

namespace {

// The null row is counted by sizeof, hence the minus 1: 17 rows give 16 settings.
constexpr size_t kSettingCount = sizeof kKnownSettings / sizeof kKnownSettings[0] - 1;
// A settings file is a few hundred bytes; a larger one is not one.
constexpr off_t kLargestFileBytes = 64 * 1024;

// Started turns true only when both sources have been read. ProgramName has a default so that
// Refuse has a name to print even before StartSettings.
struct SettingsRecord {
  bool Started = false;
  std::string ProgramName = "palloke";
  SettingValue FromCommandLine[kSettingCount];
  SettingValue FromFile[kSettingCount];
};

// Built at the first call, so code that runs before main can ask for a setting too.
SettingsRecord& Settings() {
  static SettingsRecord record;
  return record;
}

int IndexOf(const std::string& name) {
  for (size_t i = 0; i < kSettingCount; ++i)
    if (name == kKnownSettings[i].Name) return static_cast<int>(i);
  return -1;
}

// Control characters shown as '?': a value is quoted in a message on the
// terminal, where they would act.
std::string Printable(const std::string& text) {
  std::string shown;
  // The unsigned char matters: as signed chars, UTF-8 bytes from 0x80 up would be negative, count
  // as below 0x20 and turn into '?'.
  for (unsigned char c : text) shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  return shown;
}

[[noreturn]] void Refuse(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", Settings().ProgramName.c_str(), line.c_str());
  std::exit(2);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // For a text of blanks only, substr at npos would throw.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Names that are settings in the environment alone, told as such.
const char* EnvironmentOnly(const std::string& name) {
  if (name == "keys") return "PC_KEYS";
  if (name == "dump-dir") return "PC_DUMP_DIR";
  if (name == "clock") return "PC_CLOCK";
  return nullptr;
}

// Serves the file's names only: on the command line --clock=X is told as an unknown option.
std::string UnknownName(const std::string& name) {
  if (const char* variable = EnvironmentOnly(name))
    return "'" + name + "' is set in the environment only (" + variable + ")";
  return "'" + Printable(name) + "' is not a setting (" + Settings().ProgramName + " --help lists them)";
}

// The whole file, or false with `reason` when it is there but cannot be
// read. A missing file gives true and no text. It is opened without
// waiting, so a FIFO in its place cannot stop the program.
bool ReadSettingsFile(const std::string& path, std::string& text, std::string& reason) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    reason = std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool taken = false;
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // path is replaced meanwhile.
  if (fstat(fd, &info) != 0) reason = std::strerror(errno);
  else if (S_ISDIR(info.st_mode)) reason = "is a folder";
  else if (!S_ISREG(info.st_mode)) reason = "is not a regular file";
  else if (info.st_size > kLargestFileBytes) reason = "is larger than 64 kB";
  else taken = true;
  char buffer[4096];
  while (taken) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      taken = false;
    }
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // The size from fstat is only a first test; a file that grows while it is read is stopped
    // here. Exactly 65536 bytes still pass.
    if (text.size() > static_cast<size_t>(kLargestFileBytes)) {
      reason = "is larger than 64 kB";
      taken = false;
    }
  }
  close(fd);
  return taken;
}

// The whole argument must match: with an own option --x, "--x=1" is not it and is looked up among
// the settings. A null list means there are no own options.
bool OwnOption(const std::string& argument, const char* const* ownOptions) {
  for (const char* const* option = ownOptions; option && *option; ++option)
    if (argument == *option) return true;
  return false;
}

// The --name=value options out of argv; "--" ends them (what follows stays).
void TakeOptions(int& argc, char** argv, SettingValue values[], const char* const* ownOptions) {
  // The arguments kept are moved down within argv; kept never runs ahead of i, so none is
  // overwritten before it is read. "prog --map=world a -- --b" becomes "prog a --b" with argc 3,
  // the "--" itself dropped.
  int kept = 1;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (optionsEnded || argument.rfind("--", 0) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    if (OwnOption(argument, ownOptions)) {
      argv[kept++] = argv[i];
      // The argument after an own option is kept without a look, so it may itself begin with "--".
      if (i + 1 < argc) argv[kept++] = argv[++i];
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const size_t equals = argument.find('=');
    // In --map=world the '=' is at 5, so the name is the 3 characters from 2 on.
    const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const int index = IndexOf(name);
    if (index < 0)
      Refuse("unknown option '" + Printable(argument.substr(0, equals)) + "' (" + Settings().ProgramName +
             " --help lists them)");
    if (equals == std::string::npos) Refuse("--" + name + " needs a value: --" + name + "=VALUE");
    // A repeated option replaces the earlier one, so the last counts; in the file a second line
    // for a name is refused instead.
    values[index] = {argument.substr(equals + 1), "--" + name};
  }
  argc = kept;
  argv[kept] = nullptr;
}

}  // namespace

// An empty return means the text was accepted. Values are stored line by line, so those before a
// refused line stay filled.
std::string ParseSettingsText(const std::string& text, const std::string& path, SettingValue values[]) {
  int lineNumbers[kSettingCount] = {};
  // A file saved by an editor that marks UTF-8 at its start.
  size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  for (int lineNumber = 1; start < text.size(); ++lineNumber) {
    size_t end = text.find('\n', start);
    // A last line without a newline ends at the text's end; start then goes one past it and the
    // loop stops.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
    // Comes after the line's final CR is dropped, so files with CRLF line ends pass while a CR
    // elsewhere is refused.
    for (unsigned char c : line)
      if ((c < 0x20 && c != '\t') || c == 0x7F) return where + "a control character in the line";
    const std::string content = Trimmed(line);
    // A '#' starts a comment only as the first character after blanks; further on it belongs to
    // the value.
    if (content.empty() || content[0] == '#') continue;
    // The first '=' divides the line, so a value may hold more of them: "data = /a=b" gives
    // "/a=b".
    const size_t equals = content.find('=');
    if (equals == std::string::npos) return where + "'" + Printable(content) + "' is not a line name = value";
    const std::string name = Trimmed(content.substr(0, equals));
    const int index = IndexOf(name);
    if (index < 0) return where + UnknownName(name);
    // Lines count from 1, so 0 can mean not seen yet. A line with an empty value counts as well:
    // after "map =" a second map line is refused.
    if (lineNumbers[index] != 0) return where + name + ": given already on line " + std::to_string(lineNumbers[index]);
    lineNumbers[index] = lineNumber;
    values[index] = {Trimmed(content.substr(equals + 1)), where + name};
  }
  return "";
}

std::string SettingsFilePath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') return std::string(configHome) + "/palloke/palloke.conf";
  const char* home = std::getenv("HOME");
  // Without an absolute HOME either there is no path, and StartSettings goes on without a file.
  if (home && home[0] == '/') return std::string(home) + "/.config/palloke/palloke.conf";
  return "";
}

void StartSettings(const char* programName, int& argc, char** argv, const char* const* ownOptions) {
  SettingsRecord& record = Settings();
  // Set before anything that can fail, as Refuse begins its message with this name.
  record.ProgramName = programName;
  TakeOptions(argc, argv, record.FromCommandLine, ownOptions);
  const std::string path = SettingsFilePath();
  std::string text, reason;
  if (!path.empty()) {
    // A missing file leaves the text empty, which parses to no settings and no refusal.
    if (!ReadSettingsFile(path, text, reason)) Refuse("the settings file " + path + " cannot be read: " + reason);
    const std::string refused = ParseSettingsText(text, path, record.FromFile);
    if (!refused.empty()) Refuse(refused);
  }
  record.Started = true;
}

SettingValue Setting(const char* name) {
  const int index = IndexOf(name);
  assert(index >= 0);
  const SettingsRecord& record = Settings();
  // An empty option does not stop the search: with --map=, no PALLOKE_MAP and "map = world" in the
  // file, the answer is world.
  if (record.Started && record.FromCommandLine[index].Given()) return record.FromCommandLine[index];
  const char* variable = kKnownSettings[index].Environment;
  const char* value = std::getenv(variable);
  if (value && *value) return {value, variable};
  // Returned even when empty. A line "map =" gives an Origin without a Text, so Given() is the
  // test for a value, not the Origin.
  if (record.Started) return record.FromFile[index];
  return {};
}

void RefuseSetting(const SettingValue& value, const std::string& reason) {
  Refuse(value.Origin + ": '" + Printable(value.Text) + "' " + reason);
}

std::string SettingsUsage() {
  std::string usage =
      "Settings: an option, the environment variable, or a line name = VALUE in\n"
      "  ${XDG_CONFIG_HOME:-~/.config}/palloke/palloke.conf, in that order:\n";
  for (size_t i = 0; i < kSettingCount; ++i) {
    const SettingInfo& info = kKnownSettings[i];
    // Hides the setting from the help only; IndexOf still finds its name, so it is accepted
    // wherever it is given.
    if (!info.Listed) continue;
    usage += std::string("  --") + info.Name + "=" + info.Values + "  " + info.Environment + ": " + info.Meaning + "\n";
  }
  return usage;
}
