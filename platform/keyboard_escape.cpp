// A delay that the user can cut short with Esc, for waits on a device that
// may never answer.
#include <algorithm>

#include "platform/backend.h"

namespace {

// Takes an Esc out of the waiting keys; false when there is none. The
// second code of a function or cursor key is a scan code, not a key.
bool TakeEscape() {
  auto& queue = Pc.KeyQueue;
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i] == kKeyExtended) {
      ++i;
      continue;
    }
    if (queue[i] == kKeyEsc) {
      queue.erase(queue.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

}  // namespace

bool Backend::SleepUnlessEscape(int ms) {
  const uint64_t end = NowMs() + static_cast<uint64_t>(std::max(ms, 0));
  for (;;) {
    if (TakeEscape()) return true;
    const uint64_t now = NowMs();
    if (now >= end) return false;
    const int left = static_cast<int>(end - now);
    // Once another key waits, no more are fetched, so keys typed ahead
    // keep their order behind it.
    if (Pc.KeyQueue.empty()) WaitForKey(left);
    else Sleep(left);
  }
}

bool DelayUnlessEscape(int milliseconds) {
  if (TakeEscape()) return true;
  ActiveBackend->Present();
  return ActiveBackend->SleepUnlessEscape(milliseconds);
}
