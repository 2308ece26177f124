// Whether a compiled message catalog (.mo) may be handed to gettext, which
// trusts its header and offsets: a file cut short or with offsets past its
// end crashes the C library, and a FIFO under the name stops the program.
#pragma once
#include <string>

// Empty when the file at `path` is a whole catalog (a regular file of sane
// size, the magic number, every table and string within the file); else
// why not, in English. Never waits on the file.
std::string CatalogProblem(const std::string& path);
