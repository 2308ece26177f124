/*
 * Converts between double and the 6-byte real by taking the number apart into sign, exponent and a
 * mantissa whose leading 1 is not stored. Encoding rounds to 39 bits, so a decoded value may
 * differ slightly from the one encoded.
 */
#include "common/real48.h"

#include <cmath>

namespace {
constexpr int kBias = 129;
constexpr double kMantissaScale = 549755813888.0;  // 2^39
constexpr uint64_t kMantissaMask = (uint64_t{1} << 39) - 1;

void StoreLargest(bool negative, uint8_t bytes[kReal48Size]) {
  bytes[0] = 0xFF;
  for (int i = 1; i < 5; ++i) bytes[i] = 0xFF;
  bytes[5] = static_cast<uint8_t>(0x7F | (negative ? 0x80 : 0));
}
}  // namespace

double DecodeReal48(const uint8_t bytes[kReal48Size]) {
  if (bytes[0] == 0) return 0.0;
  uint64_t mantissa = 0;
  // Byte 5 is the most significant, so the sign lands in bit 39, above the mantissa.
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  const bool negative = (mantissa >> 39) & 1;
  mantissa &= kMantissaMask;
  // Bytes 82 00 00 00 00 20 give 1.25 * 2^(130 - 129) = 2.5.
  const double value =
      std::ldexp(1.0 + static_cast<double>(mantissa) / kMantissaScale, bytes[0] - kBias);
  return negative ? -value : value;
}

bool EncodeReal48(double value, uint8_t bytes[kReal48Size]) {
  // Cleared first, so the early returns for zero and for values too small leave a valid zero.
  for (int i = 0; i < kReal48Size; ++i) bytes[i] = 0;
  if (std::isnan(value)) {
    StoreLargest(false, bytes);
    return false;
  }
  if (value == 0.0) return true;
  const bool negative = value < 0;
  if (std::isinf(value)) {
    StoreLargest(negative, bytes);
    return false;
  }
  int exponent = 0;
  // frexp gives 0.5 <= f < 1; the format wants 1 <= 2f < 2.
  const double fraction = std::frexp(std::fabs(value), &exponent);
  double scaled = std::round((fraction * 2.0 - 1.0) * kMantissaScale);
  // For 2.5, frexp gives 0.625 and exponent 2, so the fraction stored is 0.25 and the exponent
  // byte 130.
  int biased = exponent - 1 + kBias;
  if (scaled >= kMantissaScale) {  // rounding carried into the next power of two
    scaled = 0;
    ++biased;
  }
  // Exponent byte 0 is reserved for zero, so 1 is the smallest a nonzero value can have.
  if (biased <= 0) return true;  // too small: zero
  if (biased > 255) {
    StoreLargest(negative, bytes);
    return false;
  }
  uint64_t mantissa = static_cast<uint64_t>(scaled) & kMantissaMask;
  if (negative) mantissa |= uint64_t{1} << 39;
  bytes[0] = static_cast<uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<uint8_t>(mantissa & 0xFF);
    mantissa >>= 8;
  }
  return true;
}
