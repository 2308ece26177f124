// dta cty CTY.DAT [FOLDER]: QRAC.DTA and CALLAND.DTA made from a cty.dat
// file, into FOLDER or the per-user data folder of the installed PALLOKE.
#pragma once
#include <string>
#include <vector>

// `args` are the words after "cty". Returns the exit code.
int RunCtyCommand(const std::vector<std::string>& args);
