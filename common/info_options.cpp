/*
 * Compares only the first argument with the two options, and flushes the answer before returning
 * true so it is written even if the caller ends abruptly.
 */
#include "common/info_options.h"

#include <cstdio>
#include <cstring>

#include "program_version.h"

bool PrintInfoOption(int argc, char** argv, const char* name, const char* usage) {
  if (argc < 2) return false;
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n", name, PROGRAM_VERSION);
  } else if (std::strcmp(argv[1], "--help") == 0) {
    std::fputs(usage, stdout);
  } else {
    return false;
  }
  std::fflush(stdout);
  return true;
}
