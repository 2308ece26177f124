// Fixed-width number texts as the console write gives them: right-aligned in
// the width, growing beyond it when longer.
#pragma once
#include <string>

// Integer in a field of `width` (0 = no padding).
std::string FormatInteger(long value, int width);
// Real with `decimals` decimals, rounded halves away from zero, in `width`.
std::string FormatFixed(double value, int width, int decimals);
// Real without decimals given: scientific form as the console writes a bare
// real, " 1.2345678900E+01" (width 17 when no width is given).
std::string FormatScientific(double value, int width);
// A text right-aligned in `width`.
std::string PadLeft(const std::string& text, int width);
