// The headless backend: keys from a script (PC_KEYS), a virtual clock that
// delays advance at once, screens dumped to files (PC_DUMP_DIR).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "common/cp437.h"
#include "platform/backend.h"
#include "platform/backends/key_script.h"
#include "platform/backends/screen_dump.h"
#include "platform/monotonic_clock.h"

namespace {

// Exit code when the script has run out while the program waits for a key.
constexpr int kScriptExhaustedExit = 3;
// A program that keeps polling for a key after the script has run out is
// waiting too: after this much virtual time it is ended like one that reads.
constexpr int64_t kExhaustedPollLimitMs = 300000;

// A key script is a few kB; one of many MB is no key script (/dev/zero).
constexpr off_t kKeyScriptLimitBytes = 4 << 20;

// The key script in the file `path` names, into `script`; nothing when no
// such file can be opened (the value is then the script itself). A
// folder, a FIFO or a device, or a file too large, ends the program with
// code 2, as a bad setting does; a FIFO is not waited on.
void ReadKeyScriptFile(const std::string& programName, const char* path, std::string& script) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  const char* problem = nullptr;
  if (fstat(fd, &info) != 0) problem = "cannot be read";
  else if (S_ISDIR(info.st_mode)) problem = "names a folder, not a key script";
  else if (!S_ISREG(info.st_mode)) problem = "names a file that is not a regular file (a FIFO or a device)";
  else if (info.st_size > kKeyScriptLimitBytes) problem = "names a file larger than 4 MB, no key script";
  std::string content;
  char buffer[65536];
  for (ssize_t n = 0; !problem && (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || content.size() + static_cast<size_t>(n) > static_cast<size_t>(kKeyScriptLimitBytes)) {
      problem = n < 0 ? "cannot be read" : "names a file larger than 4 MB, no key script";
      break;
    }
    content.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  if (problem) {
    std::fprintf(stderr, "%s: PC_KEYS %s: %s\n", programName.c_str(), problem, VisibleUtf8(path).c_str());
    std::exit(2);
  }
  script = content;
}

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const std::string& programName) {
    // PC_KEYS names a key script file; a value that names no file is the
    // script itself (PC_KEYS='x{dump a}'), which suits one-line runs.
    const char* keys = std::getenv("PC_KEYS");
    if (keys && *keys) {
      std::string script = keys;
      ReadKeyScriptFile(programName, keys, script);
      std::string unknownToken;
      tokens_ = ParseKeyScript(script, &unknownToken);
      if (!unknownToken.empty()) {
        std::fprintf(stderr, "%s: PC_KEYS: unknown key-script token %s\n", programName.c_str(),
                     VisibleUtf8(unknownToken).c_str());
        std::exit(2);
      }
    }
    const char* folder = std::getenv("PC_DUMP_DIR");
    dumpFolder_ = folder && *folder ? folder : ".";
    // A folder that is not there yet is made, with its missing parents.
    std::error_code ignored;
    std::filesystem::create_directories(dumpFolder_, ignored);
    struct stat info {};
    if (stat(dumpFolder_.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
      std::fprintf(stderr, "%s: PC_DUMP_DIR names a file, not a folder: %s\n", programName.c_str(),
                   VisibleUtf8(dumpFolder_).c_str());
      std::exit(2);
    }
  }

  void Present() override {}

  bool WaitForKey(int timeoutMs) override { return WaitForKeyOrInput(timeoutMs, {}); }

  bool WaitForKeyOrInput(int timeoutMs, const std::vector<int>& fds) override {
    for (;;) {
      if (next_ >= tokens_.size()) {
        if (timeoutMs < 0) EndExhausted();
        bool ready = false;
        exhaustedPollMs_ += PassTime(timeoutMs, fds, ready);
        if (exhaustedPollMs_ > kExhaustedPollLimitMs) EndExhausted();
        return false;
      }
      ScriptToken& token = tokens_[next_];
      switch (token.TokenKind) {
        case ScriptToken::Dump:
          if (!WriteScreenDump(dumpFolder_, token.DumpName))
            std::fprintf(stderr, "cannot write dump %s in %s\n", token.DumpName.c_str(), dumpFolder_.c_str());
          ++next_;
          continue;
        case ScriptToken::Wait: {
          const int64_t step = timeoutMs < 0 || token.WaitMs < timeoutMs ? token.WaitMs : timeoutMs;
          bool ready = false;
          token.WaitMs -= PassTime(step, fds, ready);
          if (token.WaitMs <= 0) ++next_;
          if (timeoutMs < 0 && !ready) continue;
          return false;
        }
        case ScriptToken::Click:
          ++next_;
          if (!Pc.MouseClicksAccepted || !Pc.Graphics.Open) continue;
          Pc.MouseClickPixels.emplace_back(token.ClickX, token.ClickY);
          Pc.KeyQueue.push_back(kKeyExtended);
          Pc.KeyQueue.push_back(token.DoubleClick ? kScanMouseDoubleClick : kScanMouseClick);
          return true;
        case ScriptToken::Key:
          for (int i = 0; i < token.CodeCount; ++i) Pc.KeyQueue.push_back(token.Codes[i]);
          ++next_;
          return true;
      }
    }
  }

  uint64_t NowMs() override { return nowMs_; }
  void Sleep(int ms) override { nowMs_ += static_cast<uint64_t>(ms); }
  // The script types into such a wait only an Esc that is its next key;
  // any other key waits for the program's next read, as it always has.
  bool SleepUnlessEscape(int ms) override {
    if (next_ < tokens_.size() && tokens_[next_].TokenKind == ScriptToken::Key &&
        tokens_[next_].CodeCount == 1 && tokens_[next_].Codes[0] == kKeyEsc) {
      ++next_;
      return true;
    }
    Sleep(ms);
    return false;
  }
  void Bell() override {}
  bool VirtualClock() const override { return true; }

  void Shutdown(int /*exitCode*/) override {
    if (!WriteScreenDump(dumpFolder_, "final"))
      std::fprintf(stderr, "cannot write dump final in %s\n", dumpFolder_.c_str());
  }

 private:
  // Ends like any other end of the program (the printer listing kept, the
  // ports released, the final dump written), with its own exit code.
  [[noreturn]] void EndExhausted() { ExitProgram(kScriptExhaustedExit); }

  // Lets `ms` of virtual time pass. While datagram inputs are open they
  // pass in real time too, so that datagrams sent meanwhile come in; the
  // wait ends early (`ready`) when one has come. Gives the time passed.
  int64_t PassTime(int64_t ms, const std::vector<int>& fds, bool& ready) {
    ready = false;
    if (fds.empty()) {
      nowMs_ += static_cast<uint64_t>(ms);
      return ms;
    }
    std::vector<pollfd> polled;
    for (int fd : fds) polled.push_back(pollfd{fd, POLLIN, 0});
    const int64_t start = MonotonicMs();
    ready = ::poll(polled.data(), polled.size(), static_cast<int>(ms)) > 0;
    const int64_t passed = ready ? std::min<int64_t>(MonotonicMs() - start, ms) : ms;
    nowMs_ += static_cast<uint64_t>(passed);
    return passed;
  }

  std::vector<ScriptToken> tokens_;
  size_t next_ = 0;
  std::string dumpFolder_;
  uint64_t nowMs_ = 0;
  int64_t exhaustedPollMs_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const std::string& programName) {
  return std::make_unique<HeadlessBackend>(programName);
}
