// dta's messages quote paths and fields of the files it reads (a cty.dat's
// names, a CSV's values); on the terminal their control characters would
// act. Everything dta writes to standard error goes through this filter.
#pragma once

// From now on std::cerr shows each line with its control characters and
// bytes that are not UTF-8 as '?' (VisibleUtf8), the line ends kept.
void FilterStandardError();
