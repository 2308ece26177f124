// The machine's own monotonic clock, for the time-outs of real devices (a
// print job, a rotator daemon): they run on real time even when the program's
// clock (ClockMs in platform/pc.h) is the headless backend's virtual one.
#pragma once
#include <cstdint>

// Milliseconds from an arbitrary start; never goes back.
int64_t MonotonicMs();
