// The 6-byte real of the data files: exponent byte biased by 129 (0 = zero),
// 39-bit mantissa least significant byte first, sign in the top bit of byte 5.
#pragma once
#include <cstdint>

constexpr int kReal48Size = 6;

// Decodes six bytes; an exponent byte of 0 is zero whatever the mantissa.
double DecodeReal48(const uint8_t bytes[kReal48Size]);

// Encodes with the mantissa rounded to nearest; values too small for the
// format become zero, values too large (or not a number) saturate to the
// largest magnitude with their sign. Returns false when the value did not fit.
bool EncodeReal48(double value, uint8_t bytes[kReal48Size]);
