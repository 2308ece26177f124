/*
 * Reads the steady clock in whole milliseconds, dropping any fraction.
 */
#include "platform/monotonic_clock.h"

#include <chrono>

int64_t MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
