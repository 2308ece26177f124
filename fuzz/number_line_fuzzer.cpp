// The numeric line input, any line, with the bounds of each kind of number
// field: a number taken is finite and within its bounds.
#include <cmath>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/pc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const double kBounds[][2] = {
      {-32768.999999, 32767.999999}, {-2147483648.999, 2147483647.999}, {-1.7e38, 1.7e38}, {0, 24}, {1, 1}};
  const auto& bounds = kBounds[data[0] % (sizeof kBounds / sizeof kBounds[0])];
  const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  double value = -12345.678;
  if (ParseNumberLine(line, bounds[0], bounds[1], value)) {
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(value >= bounds[0] && value <= bounds[1]);
  }
  return 0;
}
