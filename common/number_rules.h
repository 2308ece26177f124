// The number rules used throughout both programs.
#pragma once

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double RoundHalfAway(double x);
// Whole part, cut toward zero.
double IntPart(double x);
// x - IntPart(x); keeps the sign of x.
double FracPart(double x);
// RoundHalfAway as an integer, saturated to the range of long.
long RoundToLong(double x);
