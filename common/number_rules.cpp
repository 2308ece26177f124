/*
 * Rounding helpers over the standard library, with a conversion to long that turns NaN into 0.
 */
#include "common/number_rules.h"

#include <climits>
#include <cmath>

double RoundHalfAway(double x) { return std::round(x); }
double IntPart(double x) { return std::trunc(x); }
double FracPart(double x) { return x - std::trunc(x); }

long RoundToLong(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  // With a 64-bit long, LONG_MAX becomes 2^63 as a double, so >= is needed to keep the cast in
  // range.
  if (r >= static_cast<double>(LONG_MAX)) return LONG_MAX;
  if (r <= static_cast<double>(LONG_MIN)) return LONG_MIN;
  return static_cast<long>(r);
}
