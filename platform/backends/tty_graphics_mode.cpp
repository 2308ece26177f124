/*
 * Decides how the graphics screen reaches the terminal, and asks the terminal itself where the
 * environment cannot tell. ChooseTermGraphics takes an explicit setting first, then environment
 * variables, then chafa's table; when none of them decides, it sets AskTerminal and the mode stays
 * Symbols. The asking functions send a request that ends in the device attributes request and
 * collect the reply up to a deadline, while the replies are parsed by functions that work on a
 * string alone.
 */
#include "platform/backends/tty_graphics_mode.h"

#include <chafa.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* const kTermGraphicsValues = "auto, sixel, kitty, iterm2 or symbols";

namespace {

// An unset variable and an empty one both give an empty string. The test for '=' right after the
// name keeps TERM from matching TERM_PROGRAM=..., which starts with the same four letters.
std::string Lookup(const char* const* envp, const char* name) {
  const size_t length = std::strlen(name);
  for (const char* const* entry = envp; entry && *entry; ++entry)
    if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') return *entry + length + 1;
  return "";
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// What the environment says of terminals that chafa's own table does not
// know, or knows under another name.
bool KnownFromEnvironment(const char* const* envp, TermGraphics& mode) {
  const std::string term = Lookup(envp, "TERM"), program = Lookup(envp, "TERM_PROGRAM");
  if (!Lookup(envp, "KITTY_WINDOW_ID").empty() || term == "xterm-kitty" || term == "xterm-ghostty" ||
      program == "ghostty" || !Lookup(envp, "GHOSTTY_RESOURCES_DIR").empty()) {
    mode = TermGraphics::Kitty;
    return true;
  }
  if (program == "iTerm.app" || Lookup(envp, "LC_TERMINAL") == "iTerm2") {
    mode = TermGraphics::Iterm2;
    return true;
  }
  const std::string konsole = Lookup(envp, "KONSOLE_VERSION");
  if (program == "WezTerm" || term == "wezterm" || !Lookup(envp, "WEZTERM_EXECUTABLE").empty() ||
      !Lookup(envp, "WEZTERM_PANE").empty() || StartsWith(term, "foot") || StartsWith(term, "mlterm") ||
      (!konsole.empty() && std::atol(konsole.c_str()) >= 220400)) {  // sixels since Konsole 22.04
    mode = TermGraphics::Sixel;
    return true;
  }
  return false;
}

bool KnownToChafa(const char* const* envp, TermGraphics& mode) {
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), const_cast<gchar**>(envp));
  if (!info) return false;
  bool known = true;
  // The order is a preference: a terminal with several protocols gets kitty before iTerm2 before
  // sixel. `mode` stays as it was when it has none of them.
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) mode = TermGraphics::Kitty;
  else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) mode = TermGraphics::Iterm2;
  else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) mode = TermGraphics::Sixel;
  else known = false;
  chafa_term_info_unref(info);
  return known;
}

// Whether `reply` holds a whole "ESC [ ? digits and ; FINAL".
bool HoldsAnswerEndingIn(const std::string& reply, char final) {
  // Each start is tried in turn, so a size answer such as ESC [ ? 2 ; 0 ; 800 ; 600 S ahead of the
  // attributes is passed over; an answer still cut off does not match.
  for (size_t start = reply.find("\033[?"); start != std::string::npos; start = reply.find("\033[?", start + 1)) {
    size_t end = start + 3;
    while (end < reply.size() && (std::isdigit(static_cast<unsigned char>(reply[end])) || reply[end] == ';')) ++end;
    if (end < reply.size() && reply[end] == final) return true;
  }
  return false;
}

// The monotonic clock keeps a change of the system time from stretching or cutting short a wait.
int64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Writes `request`, which ends in the device attributes request (CSI c),
// to the terminal on `fd` and reads what it answers until the device
// attributes have come (`answered`) or `timeoutMs` have passed.
std::string AskTerminal(int fd, const char* request, int timeoutMs, bool& answered) {
  answered = false;
  const size_t length = std::strlen(request);
  if (write(fd, request, length) != static_cast<ssize_t>(length)) return "";
  std::string reply;
  const int64_t end = NowMs() + timeoutMs;
  for (int64_t now = NowMs(); now < end && reply.size() < 512; now = NowMs()) {
    pollfd input{fd, POLLIN, 0};
    // Waits only for the time left, so `timeoutMs` bounds the whole exchange and not each read. A
    // timeout or an interrupted poll goes back to the loop's test.
    if (poll(&input, 1, static_cast<int>(end - now)) <= 0) continue;
    char buffer[64];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    reply.append(buffer, static_cast<size_t>(got));
    // An answer may arrive in pieces, so the whole reply so far is searched after each read.
    if (HoldsAnswerEndingIn(reply, 'c')) {
      answered = true;
      break;
    }
  }
  return reply;
}

}  // namespace

bool ChooseTermGraphics(const std::string& setting, const char* const* envp, TermGraphicsChoice& choice) {
  TermGraphicsChoice chosen;
  if (setting == "sixel") chosen.Mode = TermGraphics::Sixel;
  else if (setting == "kitty") chosen.Mode = TermGraphics::Kitty;
  else if (setting == "iterm2") chosen.Mode = TermGraphics::Iterm2;
  else if (setting == "symbols") chosen.Mode = TermGraphics::Symbols;
  else if (!setting.empty() && setting != "auto") return false;
  if (!setting.empty() && setting != "auto") {
    choice = chosen;
    return true;
  }
  const std::string term = Lookup(envp, "TERM");
  // tmux and screen pass no images through (not without settings of
  // their own), the Linux console has none: characters there.
  const bool multiplexer = !Lookup(envp, "TMUX").empty() || !Lookup(envp, "STY").empty() ||
                           StartsWith(term, "screen") || StartsWith(term, "tmux");
  // Tested before the terminal's own variables, which can still be set inside a multiplexer
  // started from that terminal.
  if (multiplexer || term == "linux" || term == "dumb" || term.empty()) {
    choice = chosen;
    return true;
  }
  if (!KnownFromEnvironment(envp, chosen.Mode) && !KnownToChafa(envp, chosen.Mode)) chosen.AskTerminal = true;
  choice = chosen;
  return true;
}

bool DeviceAttributesListSixel(const std::string& reply) {
  const size_t start = reply.find("\033[?");
  if (start == std::string::npos) return false;
  const size_t end = reply.find('c', start);
  if (end == std::string::npos) return false;
  // The first number is the terminal class; the features follow.
  const std::string list = reply.substr(start + 3, end - start - 3);
  size_t from = list.find(';');
  while (from != std::string::npos) {
    const size_t next = list.find(';', from + 1);
    // Compares whole items: in 62;14;22 the item 14 does not count as 4.
    if (list.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1) == "4") return true;
    from = next;
  }
  return false;
}

bool AskTerminalForSixel(int fd, int timeoutMs, bool& answered) {
  const std::string reply = AskTerminal(fd, "\033[c", timeoutMs, answered);
  return answered && DeviceAttributesListSixel(reply);
}

bool SixelSizeFromReply(const std::string& reply, int& width, int& height) {
  const size_t start = reply.find("\033[?2;0;");
  if (start == std::string::npos) return false;
  const size_t end = reply.find('S', start);
  if (end == std::string::npos) return false;
  int w = 0, h = 0;
  char tail = 0;
  const std::string numbers = reply.substr(start + 7, end - start - 7);
  // The %c catches anything after the height: "800;600" converts two values and passes,
  // "800;600;1" converts three and is refused. `width` and `height` are written only on success.
  if (std::sscanf(numbers.c_str(), "%d;%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

bool AskTerminalForSixelSize(int fd, int timeoutMs, int& width, int& height, bool& answered) {
  // The size counts even when `answered` comes back false, as long as its own part of the reply
  // arrived in time.
  return SixelSizeFromReply(AskTerminal(fd, "\033[?2;4;0S\033[c", timeoutMs, answered), width, height);
}
