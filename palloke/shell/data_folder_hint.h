// What a user started in the wrong folder is told on standard error: the
// folder searched and how to start with the shipped data. The screens stay
// the program's own (its missing-file screens come only when a file is
// needed); this says the rest where the shell shows it.
#pragma once
#include <string>

// The lines for standard error (UTF-8) when the data folder (the data
// setting, else the current folder) holds none of the program's data files; empty
// when it holds any. Looks nowhere else.
std::string MissingDataFolderHint();
