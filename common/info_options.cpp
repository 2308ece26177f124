/*
 * Scans the arguments up to a "--" and answers the first --help or --version it meets, so with
 * both given the earlier one decides.
 */
#include "common/info_options.h"

#include <cstdio>
#include <cstring>

#include "program_version.h"

bool PrintInfoOption(int argc, char** argv, const char* name, const char* usage) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", name, PROGRAM_VERSION);
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(usage, stdout);
    } else {
      continue;
    }
    std::fflush(stdout);
    return true;
  }
  return false;
}
