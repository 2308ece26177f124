// Values into a translated message: "dta: cannot read %s" with the path.
// A message keeps its values in one piece, so a translation may put them
// where its language wants them ("%2$s" takes the second value first).
#pragma once
#include <string>
#include <vector>

// `pattern` with each "%s" replaced by the next of `values` and each "%N$s"
// by value N (from 1); "%%" is one "%". A missing value leaves nothing.
std::string FillIn(const char* pattern, const std::vector<std::string>& values);
