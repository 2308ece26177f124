// Wakes the window's event wait when a descriptor (a datagram input) can be
// read. SDL waits on its own events only, so one thread, for all the
// descriptors, polls them while the program waits and posts an event.
#pragma once
#include <cstdint>
#include <vector>

class DescriptorWatch {
 public:
  // Watches `fds` until Disarm; when one can be read, posts one event of
  // EventType() and stops watching. The thread is made at the first call.
  void Arm(const std::vector<int>& fds);
  void Disarm();
  // The event type posted; 0 until the first Arm.
  uint32_t EventType() const { return eventType_; }

 private:
  uint32_t eventType_ = 0;
};
