// The ncurses terminal backend: the cells in the PC colours (as UTF-8, or
// without it as line drawing and ASCII), keys as a PC keyboard gives them,
// the graphics screen as pixels or character art (tty_graphics_screen.h).
// The terminal is restored on every way out: a normal end, Ctrl-C, SIGTERM
// and SIGHUP.

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/cp437.h"
#include "common/settings.h"
#include "platform/backend.h"
#include "platform/backends/key_map.h"
#include "platform/backends/screen_lines.h"
#include "platform/backends/terminal_glyphs.h"
#include "platform/backends/tty_colours.h"
#include "platform/backends/tty_graphics_screen.h"
#include "platform/end_signals.h"
#include "platform/monotonic_clock.h"

extern char** environ;

namespace {

// How long a terminal may take to tell whether it draws sixels, and how
// large.
constexpr int kDeviceAttributesWaitMs = 200;
// The largest picture for a sixel terminal that does not tell (xterm's
// default maxGraphicSize), and for the other pixel protocols.
constexpr int kUntoldSixelPixels = 1000, kPixelPicturePixels = 4096;

// The terminal's keys other than characters and function keys, with what a
// PC gives for them: an extended key (0, then the scan code) or a code.
struct TerminalKey {
  int CursesKey;
  bool Extended;
  int PcCode;
};
constexpr TerminalKey kTerminalKeys[] = {
    {KEY_UP, true, kScanUp},          {KEY_DOWN, true, kScanDown},        {KEY_LEFT, true, kScanLeft},
    {KEY_RIGHT, true, kScanRight},    {KEY_HOME, true, kScanHome},        {KEY_END, true, kScanEnd},
    {KEY_PPAGE, true, kScanPageUp},   {KEY_NPAGE, true, kScanPageDown},   {KEY_IC, true, kScanInsert},
    {KEY_DC, true, kScanDelete},      {KEY_BTAB, true, kScanShiftTab},    {KEY_BACKSPACE, false, kKeyBackspace},
    {KEY_ENTER, false, kKeyEnter},
};

// What the emergency restore needs, set up before it can be called.
termios shellModes;
bool haveShellModes = false;
char restoreSequence[256];
size_t restoreLength = 0;
volatile sig_atomic_t terminalTaken = 0;
// The terminal for that restore: a description of its own that never
// blocks, so that a terminal nobody reads cannot stop the end.
int restoreFd = -1;
// The terminal was asked for its attributes and did not answer in time: an
// answer that comes later is no keys.
bool lateAttributesAnswer = false;

// A resize of the terminal (SIGWINCH) wakes the backend's wait through this
// pipe. Not left to curses: a terminal that starts its program with the
// signal ignored (xterm does) leaves curses without its own handler.
int resizePipe[2] = {-1, -1};

void OnResize(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(resizePipe[1], &byte, 1);
  errno = savedErrno;
}

void CatchResizes() {
  if (resizePipe[0] >= 0 || pipe(resizePipe) != 0) return;
  for (int end : resizePipe) {
    fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    fcntl(end, F_SETFD, FD_CLOEXEC);
  }
  struct sigaction action {};
  action.sa_handler = OnResize;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);
}

// Signals end the program where it waits (see end_signals.h), with a proper
// endwin(). This restore with async-signal-safe calls, none of which waits,
// is for a program that does not get there.
void RestoreTerminalInHandler() {
  if (!terminalTaken) return;
  if (restoreFd >= 0) {
    [[maybe_unused]] const ssize_t written = write(restoreFd, restoreSequence, restoreLength);
  }
  if (haveShellModes) tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
}

void AddToRestore(const char* value) {
  const size_t length = std::strlen(value);
  if (restoreLength + length >= sizeof restoreSequence) return;
  std::memcpy(restoreSequence + restoreLength, value, length);
  restoreLength += length;
}

void AddCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (!value || value == reinterpret_cast<char*>(-1)) return;
  AddToRestore(value);
}

// The terminal without line editing or echo, reads not waiting, for its
// answers at the start.
bool RawTerminal() {
  termios raw = shellModes;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
}

// The picture kind for this terminal; asks the terminal itself (in raw
// mode, briefly) when its environment cannot tell. Ends the program on a
// term-graphics setting that names no kind.
TermGraphics ChooseGraphics() {
  TermGraphicsChoice choice;
  const SettingValue setting = Setting("term-graphics");
  if (!ChooseTermGraphics(setting.Text, environ, choice))
    RefuseSetting(setting, std::string("is not ") + kTermGraphicsValues);
  if (!choice.AskTerminal || !haveShellModes) return choice.Mode;
  if (!RawTerminal()) return choice.Mode;
  bool answered = false;
  const bool sixel = AskTerminalForSixel(STDIN_FILENO, kDeviceAttributesWaitMs, answered);
  tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
  lateAttributesAnswer = !answered;
  return sixel ? TermGraphics::Sixel : TermGraphics::Symbols;
}

// The largest picture the terminal takes for `mode`, in pixels: a sixel
// terminal is asked (xterm refuses larger images).
void LargestPicture(TermGraphics mode, int& width, int& height) {
  width = height = kPixelPicturePixels;
  if (mode != TermGraphics::Sixel) return;
  width = height = kUntoldSixelPixels;
  if (!haveShellModes || !RawTerminal()) return;
  bool answered = false;
  AskTerminalForSixelSize(STDIN_FILENO, kDeviceAttributesWaitMs, width, height, answered);
  tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
  if (!answered) lateAttributesAnswer = true;
}

// A locale that is named but not installed on this machine (common over
// SSH) leaves the C character set: its name still tells the terminal's.
bool LocaleNameSaysUtf8() {
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      name = value;
      break;
    }
  }
  if (!name) return false;
  std::string lower;
  for (const char* c = name; *c; ++c) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

class TtyBackend : public Backend {
  static constexpr int kGoneWakes = 3;
  // The visual bell: how long the screen shows reversed, and the least time
  // from one flash to the next (bells in a burst flash once).
  static constexpr int kFlashMs = 150, kFlashGapMs = 300;

 public:
  bool Open() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    // Only the character set: numbers keep the C form whatever the user's
    // locale (a Finnish LC_NUMERIC would print 60,5).
    if (!std::setlocale(LC_CTYPE, "") && LocaleNameSaysUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    haveShellModes = tcgetattr(STDIN_FILENO, &shellModes) == 0;
    const TermGraphics graphicsMode = ChooseGraphics();
    int pictureWidth = 0, pictureHeight = 0;
    LargestPicture(graphicsMode, pictureWidth, pictureHeight);
    screen_ = newterm(nullptr, stdout, stdin);
    // A terminal type this machine has no description of (tmux-256color
    // without the extra terminfo package) still works as its close kin.
    for (const char* kin : {"screen", "xterm-256color", "xterm", "vt100"}) {
      if (screen_) break;
      screen_ = newterm(kin, stdout, stdin);
    }
    if (!screen_) return false;
    set_term(screen_);
    RefuseTerminalWithoutCursor();
    cbreak();  // Ctrl-C stays a signal
    // Ctrl-S and Ctrl-Q are keys, as on a PC, not the terminal's flow
    // control; so is Ctrl-\ (no SIGQUIT from the keyboard).
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
      modes.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
      modes.c_cc[VQUIT] = _POSIX_VDISABLE;
      tcsetattr(STDIN_FILENO, TCSANOW, &modes);
      def_prog_mode();
    }
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    nodelay(stdscr, TRUE);
    curs_set(1);
    SetUpColours();
    AddCapability("sgr0");
    AddCapability("cnorm");
    AddCapability("rmkx");
    AddCapability("rmcup");
    graphics_ = std::make_unique<TerminalGraphicsScreen>(graphicsMode, utf8_, colours_, brightColours_, pictureWidth,
                                                         pictureHeight);
    AddToRestore(graphics_->Removal().c_str());
    if (restoreFd < 0) restoreFd = open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    probeFd_ = open("/proc/self/fd/0", O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    terminalTaken = 1;
    CatchEndSignals(RestoreTerminalInHandler);
    CatchResizes();
    startMs_ = MonotonicMs();
    return true;
  }

  ~TtyBackend() override { End(false); }

  // A terminal whose description has no cursor addressing (TERM=dumb, an
  // editor's shell buffer) would show a blank screen: the program ends with
  // code 2 and says so, as at a bad setting. (An unknown type is run as its
  // close kin, see Open.)
  void RefuseTerminalWithoutCursor() {
    const char* cursor = tigetstr(const_cast<char*>("cup"));
    if (cursor && cursor != reinterpret_cast<char*>(-1)) return;
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    const char* type = std::getenv("TERM");
    std::fprintf(stderr, "%s: the terminal (TERM=%s) cannot place the cursor; run it in one that can, or in a window\n",
                 program_invocation_short_name, VisibleUtf8(type ? type : "").c_str());
    std::exit(2);
  }

  void Present() override {
    if (!Pc.ScreenChanged && !resized_ && !redraw_) return;
    const bool whole = resized_ || redraw_;
    resized_ = redraw_ = false;
    Pc.ScreenChanged = false;
    if (Pc.Graphics.Open && graphics_) {
      graphics_->Present(whole);
      return;
    }
    if (whole) clearok(stdscr, TRUE);
    const int columns = std::min(COLS, kScreenColumns);
    const std::vector<int> rows = FittedTextRows(LINES, Pc.Text.CursorRow);
    int cursorLine = 0;
    for (int line = 0; line < static_cast<int>(rows.size()); ++line) {
      for (int column = 0; column < columns; ++column) DrawCell(line, rows[line] - 1, column);
      if (rows[line] == Pc.Text.CursorRow) cursorLine = line;
    }
    const int cursorColumn = std::min(Pc.Text.CursorColumn, columns) - 1;
    move(cursorLine, std::max(cursorColumn, 0));
    refresh();
  }

  bool WaitForKey(int timeoutMs) override { return WaitForKeyOrInput(timeoutMs, {}); }

  bool WaitForKeyOrInput(int timeoutMs, const std::vector<int>& fds) override {
    const uint64_t start = NowMs();
    for (;;) {
      if (ReadWaitingKeys()) return true;
      if (resized_ || redraw_) Present();
      int wait = -1;
      if (timeoutMs >= 0) {
        const int64_t left = timeoutMs - static_cast<int64_t>(NowMs() - start);
        if (left <= 0) return false;
        wait = static_cast<int>(left);
      }
      if (WaitOnPoll(true, wait, fds)) return false;
    }
  }

  uint64_t NowMs() override { return static_cast<uint64_t>(MonotonicMs() - startMs_); }

  // Keys typed meanwhile wait in the terminal's input.
  void Sleep(int ms) override {
    const uint64_t end = NowMs() + static_cast<uint64_t>(ms > 0 ? ms : 0);
    for (uint64_t now = NowMs(); now < end; now = NowMs()) WaitOnPoll(false, static_cast<int>(end - now));
  }

  // The bell is also seen: the screen flashes in reverse video, so a
  // refusal shows where the terminal is silent.
  void Bell() override {
    beep();
    const uint64_t now = NowMs();
    if (lastFlashMs_ != 0 && now < lastFlashMs_ + kFlashGapMs) return;
    lastFlashMs_ = now;
    if (Pc.Graphics.Open && graphics_) {
      Present();
      graphics_->Flash(true);
      napms(kFlashMs);
      graphics_->Flash(false);
      return;
    }
    flashing_ = true;
    Pc.ScreenChanged = true;
    Present();
    napms(kFlashMs);
    flashing_ = false;
    Pc.ScreenChanged = true;
    Present();
  }

  bool OpenGraphics() override {
    if (!graphics_) return false;
    graphics_->Open();
    return true;
  }

  void CloseGraphics() override {
    if (graphics_) graphics_->Close();
    redraw_ = true;
  }

  // The text stays on a PC's screen when a program ends (a message about a
  // missing file, say): it is written to the terminal after curses ends.
  void Shutdown(int /*exitCode*/) override { End(true); }
  void CloseForSignal() override { End(false); }

 private:
  void End(bool leaveText) {
    if (!screen_) return;
    terminalTaken = 0;
    if (graphics_) WriteToTerminal(graphics_->Removal());
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    if (leaveText) {
      std::fputs(ScreenTextLines(utf8_).c_str(), stdout);
      std::fflush(stdout);
    }
  }


  void SetUpColours() {
    if (!has_colors() || start_color() == ERR || COLORS < 8 || COLOR_PAIRS < 64) return;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    brightColours_ = COLORS >= 16 && COLOR_PAIRS >= 128;
    const int foregrounds = brightColours_ ? 16 : 8;
    for (int foreground = 0; foreground < foregrounds; ++foreground)
      for (int background = 0; background < 8; ++background) {
        const short pair = PcColourPair(foreground, background);
        if (pair != 0)
          init_pair(pair, static_cast<short>(kPcToCurses[foreground & 7] + (foreground & 8)), kPcToCurses[background]);
      }
    colours_ = true;
  }

  // Draws the PC cell (row, column) on the terminal's `line`.
  void DrawCell(int line, int row, int column) {
    const uint8_t code = Pc.Text.Chars[row][column], attribute = Pc.Text.Attributes[row][column];
    const int foreground = attribute & 15, background = (attribute >> 4) & 7;
    CursesLook look = PcColourLook(foreground, background, colours_, brightColours_);
    if (attribute & 0x80) look.Attributes |= A_BLINK;
    if (flashing_) look.Attributes ^= A_REVERSE;
    // Without UTF-8 the box lines come from the terminal's line-drawing
    // set and the other characters are shown as their nearest ASCII.
    const chtype drawing = utf8_ ? 0 : LineDrawingCharacter(Cp437LineGlyph(code));
    if (drawing != 0) {
      mvaddch(line, column, drawing | look.Attributes | COLOR_PAIR(look.Pair));
      return;
    }
    wchar_t text[2] = {CellCharacter(code), 0};
    cchar_t cell;
    setcchar(&cell, text, look.Attributes, look.Pair, nullptr);
    mvadd_wch(line, column, &cell);
  }

  wchar_t CellCharacter(uint8_t code) const {
    if (!utf8_) return static_cast<wchar_t>(Cp437NearestAscii(code));
    const char32_t character = Cp437ToUnicode(code);
    return character == 0 ? L' ' : static_cast<wchar_t>(character);
  }

  static chtype LineDrawingCharacter(LineGlyph glyph) {
    switch (glyph) {
      case LineGlyph::None: return 0;
      case LineGlyph::Horizontal: return ACS_HLINE;
      case LineGlyph::Vertical: return ACS_VLINE;
      case LineGlyph::UpperLeft: return ACS_ULCORNER;
      case LineGlyph::UpperRight: return ACS_URCORNER;
      case LineGlyph::LowerLeft: return ACS_LLCORNER;
      case LineGlyph::LowerRight: return ACS_LRCORNER;
      case LineGlyph::TeeRight: return ACS_LTEE;
      case LineGlyph::TeeLeft: return ACS_RTEE;
      case LineGlyph::TeeDown: return ACS_TTEE;
      case LineGlyph::TeeUp: return ACS_BTEE;
      case LineGlyph::Cross: return ACS_PLUS;
      case LineGlyph::Block: return ACS_BLOCK;
      case LineGlyph::Shade: return ACS_CKBOARD;
      case LineGlyph::Degree: return ACS_DEGREE;
      case LineGlyph::PlusMinus: return ACS_PLMINUS;
      case LineGlyph::LessEqual: return ACS_LEQUAL;
      case LineGlyph::GreaterEqual: return ACS_GEQUAL;
      case LineGlyph::Pi: return ACS_PI;
      case LineGlyph::Pound: return ACS_STERLING;
      case LineGlyph::Bullet: return ACS_BULLET;
      case LineGlyph::Diamond: return ACS_DIAMOND;
    }
    return 0;
  }

  // Reads what the terminal has sent; true when a key was queued.
  bool ReadWaitingKeys() {
    std::vector<std::pair<int, wint_t>> inputs;
    wint_t input = 0;
    for (int kind = get_wch(&input); kind != ERR; kind = get_wch(&input)) inputs.emplace_back(kind, input);
    if (lateAttributesAnswer) {
      inputs.insert(inputs.begin(), heldAnswer_.begin(), heldAnswer_.end());
      heldAnswer_.clear();
      DropAttributesAnswer(inputs);
      if (lateAttributesAnswer) HoldAnswerStart(inputs, heldAnswer_);
    }
    bool gotKey = false;
    for (const auto& [kind, code] : inputs) {
      if (kind == KEY_CODE_YES) gotKey |= HandleFunctionKey(static_cast<int>(code));
      else gotKey |= HandleCharacter(static_cast<char32_t>(code));
    }
    return gotKey;
  }

  // Takes out "ESC [ ? digits and ; c" (or "... S", the sixel size), the
  // late answers, when they are there.
  static void DropAttributesAnswer(std::vector<std::pair<int, wint_t>>& inputs) {
    const auto is = [&](size_t i, wint_t c) {
      return i < inputs.size() && inputs[i].first != KEY_CODE_YES && inputs[i].second == c;
    };
    for (size_t start = 0; start < inputs.size(); ++start) {
      if (!is(start, 27) || !is(start + 1, '[') || !is(start + 2, '?')) continue;
      size_t end = start + 3;
      while (end < inputs.size() && inputs[end].first != KEY_CODE_YES &&
             ((inputs[end].second >= '0' && inputs[end].second <= '9') || inputs[end].second == ';'))
        ++end;
      if (!is(end, 'c') && !is(end, 'S')) continue;
      const bool attributes = is(end, 'c');
      inputs.erase(inputs.begin() + static_cast<std::ptrdiff_t>(start),
                   inputs.begin() + static_cast<std::ptrdiff_t>(end + 1));
      if (attributes) {
        lateAttributesAnswer = false;
        return;
      }
      --start;
    }
  }

  // A late answer may come in pieces ("ESC [ ? 62 ;", then "4 c"): an
  // input that ends in the start of one is held back until the next read
  // tells whether it was the answer (dropped) or keys.
  static void HoldAnswerStart(std::vector<std::pair<int, wint_t>>& inputs, std::vector<std::pair<int, wint_t>>& held) {
    size_t start = inputs.size();
    while (start > 0 && inputs[start - 1].first != KEY_CODE_YES &&
           ((inputs[start - 1].second >= '0' && inputs[start - 1].second <= '9') || inputs[start - 1].second == ';'))
      --start;
    const auto is = [&](size_t i, wint_t c) { return inputs[i].first != KEY_CODE_YES && inputs[i].second == c; };
    if (start < 3 || !is(start - 1, '?') || !is(start - 2, '[') || !is(start - 3, 27)) return;
    held.assign(inputs.begin() + static_cast<std::ptrdiff_t>(start - 3), inputs.end());
    inputs.resize(start - 3);
  }

  bool HandleCharacter(char32_t character) {
    auto& queue = Pc.KeyQueue;
    switch (character) {
      case 127:
      case kKeyBackspace: queue.push_back(kKeyBackspace); return true;
      case 12: redraw_ = true; return false;  // Ctrl-L: the terminal's redraw
      case '\r':
      case '\n': queue.push_back(kKeyEnter); return true;
      default: break;
    }
    if (character < 0x20) {  // Esc, Tab and Ctrl+letter as they are
      queue.push_back(static_cast<uint8_t>(character));
      return true;
    }
    std::string utf8;
    AppendUtf8(utf8, character);
    return AppendTypedText(utf8, queue) > 0;
  }

  bool HandleFunctionKey(int key) {
    auto& queue = Pc.KeyQueue;
    // Terminals send Shift+F1..F12 as F13..F24, Ctrl as F25..F36, Alt as F49..F60.
    if (key >= KEY_F(1) && key <= KEY_F(60)) {
      const int index = key - KEY_F(1);
      constexpr KeyModifier kBanks[5] = {KeyModifier::None, KeyModifier::Shift, KeyModifier::Ctrl, KeyModifier::None,
                                         KeyModifier::Alt};
      if (index / 12 == 3) return false;  // Ctrl+Shift: no PC code
      const int scan = FunctionKeyScan(index % 12 + 1, kBanks[index / 12]);
      AppendExtendedKey(scan, queue);
      return true;
    }
    if (key == KEY_RESIZE) {
      resized_ = true;
      return false;
    }
    for (const TerminalKey& known : kTerminalKeys) {
      if (known.CursesKey != key) continue;
      if (known.Extended) AppendExtendedKey(known.PcCode, queue);
      else queue.push_back(static_cast<uint8_t>(known.PcCode));
      return true;
    }
    return false;
  }

  // Whether the terminal, said to be readable with nothing waiting, gives a
  // read error (EIO: hung up). Read through a description of its own that
  // never blocks; a byte that came meanwhile goes to curses.
  bool TerminalReadFails() {
    int waiting = 0;
    if (probeFd_ < 0 || ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting > 0) return false;
    unsigned char byte = 0;
    const ssize_t n = read(probeFd_, &byte, 1);
    if (n == 1) ungetch(byte);
    return n < 0 && errno == EIO;
  }

  // Waits on the terminal's input (when `forInput`), on the signal and
  // resize pipes and on `inputs`; true when one of `inputs` can be read.
  bool WaitOnPoll(bool forInput, int timeoutMs, const std::vector<int>& inputs = {}) {
    std::vector<pollfd> fds = {
        {EndSignalWakeFd(), POLLIN, 0}, {resizePipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (int fd : inputs) fds.push_back(pollfd{fd, POLLIN, 0});
    if (PendingEndSignal() == 0) poll(fds.data(), forInput ? fds.size() : 2, timeoutMs);
    if (fds[1].revents & POLLIN) TakeResize();
    bool inputReady = false;
    for (size_t i = 3; i < fds.size(); ++i) inputReady |= (fds[i].revents & POLLIN) != 0;
    // A terminal that has gone (hung up, its other side closed) ends the
    // program as SIGHUP does, instead of waking the wait for ever. It must
    // look so a few wakes in a row: one odd wake ends nothing. Input that
    // is gone when read is no sign: another process may read the same
    // terminal; only the kernel's word (a hang-up, a read error) counts.
    const bool gone =
        (fds[2].revents & (POLLHUP | POLLERR | POLLNVAL)) || ((fds[2].revents & POLLIN) && TerminalReadFails());
    if (forInput) goneWakes_ = gone ? goneWakes_ + 1 : 0;
    EndOnPendingSignal();
    if (goneWakes_ >= kGoneWakes && !ProgramEnding()) EndProgramOnSignal(SIGHUP);
    return inputReady;
  }

  // The terminal's new size, from the pipe's wake: curses takes it and
  // everything is drawn anew at it.
  void TakeResize() {
    char bytes[16];
    while (read(resizePipe[0], bytes, sizeof bytes) > 0) {}
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    resize_term(size.ws_row, size.ws_col);
    resized_ = true;
  }

  SCREEN* screen_ = nullptr;
  bool utf8_ = false;
  bool colours_ = false;
  bool brightColours_ = false;
  bool resized_ = false;
  bool redraw_ = false;
  std::unique_ptr<TerminalGraphicsScreen> graphics_;
  bool flashing_ = false;
  uint64_t lastFlashMs_ = 0;
  int goneWakes_ = 0;
  int probeFd_ = -1;
  std::vector<std::pair<int, wint_t>> heldAnswer_;  // a late answer's first piece (HoldAnswerStart)  // the terminal's
                                                    // input, not blocking (TerminalReadFails)
  int64_t startMs_ = 0;
};

}  // namespace

// The terminal's messages name their setting, not the program.
std::unique_ptr<Backend> MakeTtyBackend(const std::string& /*programName*/) {
  auto backend = std::make_unique<TtyBackend>();
  if (!backend->Open()) return nullptr;
  return backend;
}
