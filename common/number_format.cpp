#include "common/number_format.h"

#include <cmath>
#include <cstdio>

std::string PadLeft(const std::string& text, int width) {
  if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string FormatInteger(long value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string FormatFixed(double value, int width, int decimals) {
  if (decimals < 0) return FormatScientific(value, width);
  if (decimals > 11) decimals = 11;
  if (std::isnan(value)) return PadLeft("NAN", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-INF" : "INF", width);
  // Halves go away from zero (printf alone would round them to even); a
  // small negative number keeps its sign, as the console writes it.
  const double scale = std::pow(10.0, decimals);
  const double shown = std::round(value * scale) / scale;
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, shown);
  return PadLeft(buffer, width);
}

std::string FormatScientific(double value, int width) {
  if (width <= 0) width = 17;
  // Sign position, one digit, point, decimals, E, sign, two exponent digits.
  int decimals = width - 7;
  if (decimals < 1) decimals = 1;
  if (decimals > 10) decimals = 10;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
  std::string text = buffer;
  if (value >= 0) text = " " + text;
  return PadLeft(text, width);
}
