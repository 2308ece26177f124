#include "platform/backends/sdl_input_watch.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Shared with the thread, which is never joined: it may sit in its poll
// when the program ends, so this lives as long as the process.
struct WatchState {
  std::mutex Lock;
  std::condition_variable Armed;
  std::vector<int> Fds;
  bool IsArmed = false;
  uint64_t Generation = 0;  // counts the arms, so a late find of an old one posts nothing
  uint32_t EventType = 0;
  int WakePipe[2] = {-1, -1};
};

WatchState& State() {
  static WatchState* state = new WatchState;
  return *state;
}

void Watch() {
  WatchState& state = State();
  for (;;) {
    std::vector<pollfd> polled;
    uint64_t generation = 0;
    {
      std::unique_lock<std::mutex> hold(state.Lock);
      state.Armed.wait(hold, [&state] { return state.IsArmed; });
      polled.push_back(pollfd{state.WakePipe[0], POLLIN, 0});
      for (int fd : state.Fds) polled.push_back(pollfd{fd, POLLIN, 0});
      generation = state.Generation;
    }
    if (::poll(polled.data(), polled.size(), -1) <= 0) continue;
    if (polled[0].revents & POLLIN) {
      char drained[64];
      while (::read(state.WakePipe[0], drained, sizeof drained) > 0) {}
    }
    bool readable = false;
    for (size_t i = 1; i < polled.size(); ++i) readable |= (polled[i].revents & (POLLIN | POLLERR)) != 0;
    std::lock_guard<std::mutex> hold(state.Lock);
    if (!readable || !state.IsArmed || state.Generation != generation) continue;
    state.IsArmed = false;  // the program takes the datagrams before it arms again
    SDL_Event event{};
    event.type = state.EventType;
    SDL_PushEvent(&event);
  }
}

}  // namespace

void DescriptorWatch::Arm(const std::vector<int>& fds) {
  WatchState& state = State();
  if (eventType_ == 0) {
    eventType_ = SDL_RegisterEvents(1);
    if (eventType_ == static_cast<uint32_t>(-1)) eventType_ = SDL_USEREVENT;
    if (::pipe2(state.WakePipe, O_NONBLOCK | O_CLOEXEC) != 0) state.WakePipe[0] = state.WakePipe[1] = -1;
    state.EventType = eventType_;
    std::thread(Watch).detach();
  }
  std::lock_guard<std::mutex> hold(state.Lock);
  state.Fds = fds;
  state.IsArmed = true;
  ++state.Generation;
  state.Armed.notify_one();
}

void DescriptorWatch::Disarm() {
  WatchState& state = State();
  {
    std::lock_guard<std::mutex> hold(state.Lock);
    if (!state.IsArmed) return;
    state.IsArmed = false;
  }
  // Out of its poll, so that it polls the new descriptors at the next arm.
  const char wake = 1;
  if (state.WakePipe[1] >= 0 && ::write(state.WakePipe[1], &wake, 1) < 0) {}
}
