// Shared by the fuzz targets: a private data folder for the file readers,
// and a stop that libFuzzer reports as a crash when a property fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Writes `size` bytes as FILE_NAME in a folder of this process, which
// PALLOKE_DATA names from the first call on.
void WriteFuzzDataFile(const char* fileName, const uint8_t* data, size_t size);

#define FUZZ_CHECK(condition)                                              \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                            \
      std::abort();                                                        \
    }                                                                      \
  } while (0)
