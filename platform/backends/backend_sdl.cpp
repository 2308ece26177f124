// The SDL2 window backend: the screen at 4:3 scaled with the window, keys
// as a PC keyboard gives them, the bell as a flash and a short tone.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "common/translation.h"
#include "platform/backend.h"
#include "platform/backends/key_map.h"
#include "platform/backends/screen_lines.h"
#include "platform/backends/screen_render.h"
#include "platform/backends/sdl_input_watch.h"
#include "platform/backends/window_scale.h"
#include "platform/end_signals.h"

namespace {

// The picture is laid out on a 640 x 480 (4:3) area, as on a PC monitor:
// the 640 x 400 text screen, EGA and CGA are stretched to it.
constexpr int kLogicalWidth = 640, kLogicalHeight = 480;
// Half a period of the blink of attribute bit 7 and of the cursor (~2 Hz).
constexpr int kBlinkHalfMs = 250;
// The longest wait for an event with nothing to show meanwhile: a signal
// that comes just before a wait begins is still acted on within it.
constexpr int kIdleWakeMs = 1000;
// Shortest time between two frames while the screen keeps changing.
constexpr int kMinFrameMs = 15;
// The bell: a short square tone.
constexpr int kBellRate = 22050, kBellHz = 800, kBellMs = 150;
// The audio device is closed again this long after a tone, so that no
// audio thread runs while the program waits.
constexpr int kAudioLingerMs = 500;
// The visual bell: how long the window shows reversed, and the least time
// from one flash to the next (bells in a burst flash once).
constexpr int kFlashMs = 150, kFlashGapMs = 300;

// Standard error sent to /dev/null while it lives: the sound libraries
// (ALSA above all) print their complaints there, over the user's shell.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class SdlBackend : public Backend {
 public:
  // False when no window can be made.
  bool Open(const std::string& programName) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // sharp pixels
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The screen is drawn in software straight into the window (X11 shared
    // memory), updating only what changed: a blinking cursor then costs
    // next to nothing, where a (software) OpenGL keeps threads busy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = chosenDriver && *chosenDriver;
    // On X without Wayland, only X: SDL would otherwise try Wayland first
    // (and complain about it) and end in an invisible window.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!driverChosen && display && *display && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // SDL would turn Ctrl-C into a window close (exit code 0); the
    // program's own handlers (end_signals.h) note it, and the event loop
    // ends the program as in the terminal, with 130 (see EndOnSignal).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    videoStarted_ = true;
    // A window nobody can see is no window: unless asked for by name, the
    // offscreen and dummy drivers mean there is no display (use the terminal).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
      return false;
    // The desktop without its panels where the system tells it.
    int scale = 1;
    SDL_Rect usable{};
    SDL_DisplayMode desktop{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
      scale = WindowScaleForDesktop(usable.w, usable.h);
    else if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
      scale = WindowScaleForDesktop(desktop.w, desktop.h);
    title_ = UpperCase(programName);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kLogicalWidth * scale, kLogicalHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, kLogicalWidth / 2, kLogicalHeight / 2);
    // Where the window has no surface of its own (Wayland), an SDL renderer.
    if (!SDL_GetWindowSurface(window_)) {
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (!renderer_) return false;
      SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);  // letterboxed
    }
    SDL_StartTextInput();
    startTicks_ = SDL_GetTicks64();
    // SIGTERM ends the window as its close does (0), wherever it comes;
    // Ctrl-C, SIGHUP and SIGQUIT as in the terminal (128 + the signal).
    SetEndSignalExitCode(SIGTERM, 0);
    opened_ = true;
    return true;
  }

  // Nothing is closed here either: an exit() from elsewhere (Xlib's own,
  // when the X server has gone) must not talk to the display again, or it
  // waits on the dead connection for ever.
  ~SdlBackend() override = default;

  void Present() override {
    const uint64_t now = NowMs();
    const bool blinkVisible = BlinkVisible(now);
    const bool blinkChanged = !Pc.Graphics.Open && blinkVisible != shownBlinkVisible_;
    if (!Pc.ScreenChanged && !exposed_ && !blinkChanged) return;
    // While the program keeps drawing, frames come at most every kMinFrameMs;
    // the waits below wake in time to show the last one.
    if (!exposed_ && !blinkChanged && now < lastFrameMs_ + kMinFrameMs) return;
    RenderScreen(frame_, blinkVisible, blinkVisible);
    Pc.ScreenChanged = false;
    shownBlinkVisible_ = blinkVisible;
    lastFrameMs_ = now;
    if (renderer_) PresentWithRenderer();
    else PresentToSurface();
    exposed_ = false;
  }

  bool WaitForKey(int timeoutMs) override { return Pump(timeoutMs, true); }

  // The descriptors are watched by a thread that posts an event into the
  // window's wait (see sdl_input_watch.h).
  bool WaitForKeyOrInput(int timeoutMs, const std::vector<int>& fds) override {
    if (fds.empty()) return WaitForKey(timeoutMs);
    inputWoke_ = false;
    inputWatch_.Arm(fds);
    const bool gotKey = Pump(timeoutMs, true, true);
    inputWatch_.Disarm();
    return gotKey;
  }

  uint64_t NowMs() override { return SDL_GetTicks64() - startTicks_; }

  // Keeps the window alive and queues the keys typed meanwhile.
  void Sleep(int ms) override { Pump(ms, false); }

  // The bell is seen as well as heard: the window flashes in reverse
  // colours, so a refusal shows on a machine without sound too.
  void Bell() override {
    Flash();
    if (!OpenAudio()) return;
    // Bells rung in a burst do not pile up into a long tone.
    if (SDL_GetQueuedAudioSize(audio_) > static_cast<Uint32>(kBellRate * kBellMs / 1000 * 2)) return;
    static std::vector<int16_t> tone = MakeTone();
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
    SDL_PauseAudioDevice(audio_, 0);
    audioIdleFromMs_ = NowMs() + kBellMs;
  }

  // The window is left to the end of the process: destroying it and closing
  // SDL's second X connection can race (a wake-up sent there to the window
  // being destroyed), and Xlib would end the program with 1 instead of its
  // own exit code. The X server removes the window with the connection.
  void Shutdown(int /*exitCode*/) override {
    // A bell rung just before the end (a missing file) is still heard.
    for (int waited = 0; audio_ && waited < kBellMs + 100 && SDL_GetQueuedAudioSize(audio_) > 0; waited += 10)
      SDL_Delay(10);
    if (audio_) {
      const QuietStderr quiet;
      SDL_CloseAudioDevice(audio_);
    }
    audio_ = 0;
    // Started from a terminal, the last screen's text (a message about a
    // missing file, say) stays readable there after the window closes.
    if (opened_ && isatty(STDOUT_FILENO)) {
      std::fputs(ScreenTextLines(true).c_str(), stdout);
      std::fflush(stdout);
    }
    if (opened_ && !quitAsked_) ShowLastScreenUntilKey();
    opened_ = false;
  }

  // A window that could not be made whole: SDL is closed again so that
  // the terminal can be used.
  void CloseAfterFailedOpen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_Quit();
    renderer_ = nullptr;
    window_ = nullptr;
    videoStarted_ = false;
  }

 private:
  // Scales into the window's own surface the part of the frame that changed
  // since the last one (all of it after an expose or a resize).
  void PresentToSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const PixelRect area = LetterboxArea(surface->w, surface->h);
    const bool whole = exposed_ || shown_.Width != frame_.Width || shown_.Height != frame_.Height ||
                       surface->w != surfaceWidth_ || surface->h != surfaceHeight_;
    PixelRect changed = whole ? PixelRect{0, 0, frame_.Width, frame_.Height} : ChangedArea(frame_, shown_);
    std::swap(shown_, frame_);
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    const PixelRect target = ScaledArea(changed, shown_.Width, shown_.Height, area);
    if (target.Empty() && !whole) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
      const uint32_t opaque = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0;
      ScaleInto(shown_, area, target, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, opaque);
    } else if (!target.Empty()) {
      // Other window formats: scale into a buffer of our own, then convert.
      scratch_.resize(static_cast<size_t>(target.Width) * target.Height);
      const PixelRect local{area.X - target.X, area.Y - target.Y, area.Width, area.Height};
      ScaleInto(shown_, local, PixelRect{0, 0, target.Width, target.Height}, scratch_.data(), target.Width, 0);
      uint8_t* to = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(target.Y) * surface->pitch +
                    static_cast<size_t>(target.X) * surface->format->BytesPerPixel;
      SDL_ConvertPixels(target.Width, target.Height, SDL_PIXELFORMAT_RGB888, scratch_.data(), target.Width * 4, format,
                        to, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
      SDL_UpdateWindowSurface(window_);
    } else {
      const SDL_Rect rect{target.X, target.Y, target.Width, target.Height};
      SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
  }

  void PresentWithRenderer() {
    if (!texture_ || textureWidth_ != frame_.Width || textureHeight_ != frame_.Height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame_.Width,
                                   frame_.Height);
      textureWidth_ = frame_.Width;
      textureHeight_ = frame_.Height;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
      SDL_UpdateTexture(texture_, nullptr, frame_.Pixels.data(), frame_.Width * 4);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
  }

  static bool BlinkVisible(uint64_t now) { return (now / kBlinkHalfMs) % 2 == 0; }

  // Shows the screen with its colours reversed for a moment, then as it is.
  void Flash() {
    const uint64_t now = NowMs();
    if (lastFlashMs_ != 0 && now < lastFlashMs_ + kFlashGapMs) return;
    lastFlashMs_ = now;
    RenderScreen(frame_, BlinkVisible(now), BlinkVisible(now));
    for (uint32_t& pixel : frame_.Pixels) pixel ^= 0xFFFFFF;
    if (renderer_) PresentWithRenderer();
    else PresentToSurface();
    SDL_Delay(kFlashMs);
    exposed_ = true;  // the next frame is drawn whole, as it is
    Present();
  }

  // Handles window events for `timeoutMs` (-1: no limit). Returns true when
  // a key was queued; with `returnOnKey` it returns as soon as one is, with
  // `returnOnInput` as soon as the watched descriptors can be read.
  bool Pump(int timeoutMs, bool returnOnKey, bool returnOnInput = false) {
    const uint64_t start = NowMs();
    bool gotKey = false;
    for (;;) {
      EndOnSignal();
      Present();
      const uint64_t now = NowMs();
      CloseIdleAudio(now);
      // Only the text screen blinks; the graphics screen wakes for nothing.
      int64_t wait = Pc.Graphics.Open ? kIdleWakeMs : kBlinkHalfMs - static_cast<int64_t>(now % kBlinkHalfMs);
      if (Pc.ScreenChanged) wait = std::min<int64_t>(wait, static_cast<int64_t>(lastFrameMs_ + kMinFrameMs) - now);
      if (audio_) wait = std::min<int64_t>(wait, static_cast<int64_t>(audioIdleFromMs_ + kAudioLingerMs) - now);
      bool waitEndsPump = false;
      if (timeoutMs >= 0) {
        const int64_t left = timeoutMs - static_cast<int64_t>(now - start);
        if (left <= 0) return PollEvents() || gotKey;
        waitEndsPump = left <= wait;
        wait = std::min(wait, left);
      }
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<int64_t>(wait, 1)))) {
        gotKey |= HandleEvent(event);
        gotKey |= PollEvents();
        if (gotKey && returnOnKey) return true;
        if (inputWoke_ && returnOnInput) return gotKey;
      } else if (waitEndsPump) {
        // SDL counts whole milliseconds and may end a wait up to one early:
        // the time is up all the same, and waiting on for that millisecond
        // would only cost another wakeup.
        return PollEvents() || gotKey;
      }
    }
  }

  // Handles the events waiting; true when a key was queued.
  bool PollEvents() {
    bool gotKey = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) gotKey |= HandleEvent(event);
    return gotKey;
  }

  // The waits are short enough that the signal is seen soon; the listing
  // is sent or kept (exit codes: see Open).
  void EndOnSignal() {
    const int signalNumber = PendingEndSignal();
    if (signalNumber == 0 || ProgramEnding()) return;
    quitAsked_ = true;
    EndProgramOnSignal(signalNumber);
  }

  // Xlib converts a window title through the character set of LC_CTYPE, which
  // the program leaves at "C": there a title with ä or a dash reaches the
  // window manager garbled in WM_NAME and not at all in _NET_WM_NAME. The
  // title is set under a UTF-8 LC_CTYPE, which is put back at once.
  void SetTitle(const std::string& title) {
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = now ? now : "C";
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
    SDL_SetWindowTitle(window_, title.c_str());
    std::setlocale(LC_CTYPE, before.c_str());
  }

  // When the program ends by itself its last screen (a missing file's
  // message, the closing line) stays in the window until a key or the
  // window's close, as it stayed on the PC's screen.
  void ShowLastScreenUntilKey() {
    // A window nobody can see (the dummy and offscreen drivers) waits for nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return;
    // A screen the program cleared at its end holds nothing to read.
    if (LastScreenIsBlank()) return;
    SetTitle(title_ + " \xE2\x80\x94 " + Cp437ToUtf8(Tr("paina n\x84pp\x84int\x84")));
    exposed_ = true;
    while (PendingEndSignal() == 0) {
      Present();
      SDL_Event event;
      if (!SDL_WaitEventTimeout(&event, 250)) continue;
      if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) return;
      if (event.type == SDL_WINDOWEVENT) exposed_ = true;
    }
  }

  static bool LastScreenIsBlank() {
    if (GraphicsOpen()) return false;
    for (int row = 1; row <= kScreenRows; ++row)
      for (int column = 1; column <= kScreenColumns; ++column) {
        const uint8_t c = ScreenChar(column, row);
        if (c != ' ' && c != 0) return false;
      }
    return true;
  }

  bool HandleEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:  // the window closed
        quitAsked_ = true;
        ExitProgram(0);
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
          exposed_ = true;
        return false;
      case SDL_KEYDOWN:
        return HandleKeyDown(event.key.keysym);
      case SDL_MOUSEBUTTONDOWN: return HandleClick(event.button);
      case SDL_TEXTINPUT:
        if (dropNextText_) {
          dropNextText_ = false;
          return false;
        }
        return AppendTypedText(event.text.text, Pc.KeyQueue) > 0;
      default:
        if (event.type != 0 && event.type == inputWatch_.EventType()) inputWoke_ = true;
        return false;
    }
  }

  // A left click on the graphics screen, when the program asks for clicks:
  // SDL gives it in the 640 x 480 area, which the adapter's screen fills.
  bool HandleClick(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || !Pc.MouseClicksAccepted || !Pc.Graphics.Open) return false;
    if (button.x < 0 || button.y < 0 || button.x >= kLogicalWidth || button.y >= kLogicalHeight) return false;
    const int x = button.x * Pc.Graphics.Width / kLogicalWidth, y = button.y * Pc.Graphics.Height / kLogicalHeight;
    Pc.MouseClickPixels.emplace_back(x, y);
    Pc.KeyQueue.push_back(kKeyExtended);
    Pc.KeyQueue.push_back(button.clicks >= 2 ? kScanMouseDoubleClick : kScanMouseClick);
    return true;
  }

  // Keys that give no text: Enter, Esc, Backspace, Tab, function and cursor
  // keys, Ctrl+letter, Alt+letter. Printable keys come as SDL_TEXTINPUT.
  bool HandleKeyDown(const SDL_Keysym& key) {
    const int usb = key.scancode;
    const bool shift = key.mod & KMOD_SHIFT;
    const bool ctrl = key.mod & KMOD_CTRL;
    const bool leftAlt = key.mod & KMOD_LALT;
    const bool altGr = key.mod & (KMOD_RALT | KMOD_MODE);  // types @ { [ on many layouts
    // Alt+letter and Ctrl+letter also arrive as text: that text is not a key.
    dropNextText_ = (leftAlt || ctrl) && !altGr;
    auto& queue = Pc.KeyQueue;
    if (usb >= kUsbF1 && usb <= kUsbF12) {
      const KeyModifier modifier = leftAlt ? KeyModifier::Alt
                                   : ctrl  ? KeyModifier::Ctrl
                                   : shift ? KeyModifier::Shift
                                           : KeyModifier::None;
      AppendExtendedKey(FunctionKeyScan(usb - kUsbF1 + 1, modifier), queue);
      return true;
    }
    switch (key.scancode) {
      case SDL_SCANCODE_RETURN:
      case SDL_SCANCODE_KP_ENTER: queue.push_back(kKeyEnter); return true;
      case SDL_SCANCODE_ESCAPE: queue.push_back(kKeyEsc); return true;
      case SDL_SCANCODE_BACKSPACE: queue.push_back(kKeyBackspace); return true;
      case SDL_SCANCODE_TAB:
        if (shift) AppendExtendedKey(kScanShiftTab, queue);
        else queue.push_back(kKeyTab);
        return true;
      default: break;
    }
    const bool cursorKey = usb >= kUsbInsert && usb <= kUsbUp;
    const bool keypadCursor = usb >= kUsbKeypad1 && usb <= kUsbKeypadPeriod && usb != kUsbKeypad5 && !(key.mod & KMOD_NUM);
    if (cursorKey || keypadCursor) {
      AppendExtendedKey(PcScanOfUsb(usb), queue);
      return true;
    }
    if (ctrl && !leftAlt && !altGr && key.sym >= SDLK_a && key.sym <= SDLK_z) {
      queue.push_back(static_cast<uint8_t>(key.sym - SDLK_a + 1));
      return true;
    }
    if (leftAlt && !ctrl && usb >= kUsbA && usb <= kUsbZ) {
      AppendExtendedKey(PcScanOfUsb(usb), queue);
      return true;
    }
    return false;
  }

  static std::vector<int16_t> MakeTone() {
    const int samples = kBellRate * kBellMs / 1000;
    const int fade = kBellRate / 200;  // 5 ms ramps: no clicks
    std::vector<int16_t> tone(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
      const bool high = (i * kBellHz * 2 / kBellRate) % 2 == 0;
      const double ramp = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - i) / fade});
      tone[static_cast<size_t>(i)] = static_cast<int16_t>((high ? 6000 : -6000) * ramp);
    }
    return tone;
  }

  // Opens the sound device on the first bell; a machine without sound stays silent.
  bool OpenAudio() {
    if (audio_) return true;
    if (audioFailed_) return false;
    const QuietStderr quiet;
    if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      audioFailed_ = true;
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kBellRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!audio_) {
      audioFailed_ = true;
      return false;
    }
    return true;
  }

  void CloseIdleAudio(uint64_t now) {
    if (!audio_ || now < audioIdleFromMs_ + kAudioLingerMs || SDL_GetQueuedAudioSize(audio_) > 0) return;
    const QuietStderr quiet;
    SDL_CloseAudioDevice(audio_);
    audio_ = 0;
  }

  bool videoStarted_ = false;
  bool opened_ = false;
  bool quitAsked_ = false;  // the window was closed, or the process told to end
  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  RenderedScreen frame_;   // the frame being made
  RenderedScreen shown_;   // the frame in the window
  std::vector<uint32_t> scratch_;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  uint64_t startTicks_ = 0;
  uint64_t lastFrameMs_ = 0;
  bool shownBlinkVisible_ = false;
  bool exposed_ = true;
  DescriptorWatch inputWatch_;
  bool inputWoke_ = false;  // the watch posted its event during this wait
  bool dropNextText_ = false;
  uint64_t lastFlashMs_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  bool audioFailed_ = false;
  uint64_t audioIdleFromMs_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const std::string& programName) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Open(programName)) {
    backend->CloseAfterFailedOpen();
    return nullptr;
  }
  return backend;
}
