/*
 * Keeps one temporary folder for the life of the process, made on the first call, and overwrites
 * the named file there, aborting if folder or file fails.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <string>

void WriteFuzzDataFile(const char* fileName, const uint8_t* data, size_t size) {
  static std::string folder;
  if (folder.empty()) {
    char name[] = "/tmp/palloke_fuzz_XXXXXX";
    if (!mkdtemp(name)) std::abort();
    folder = name;
    setenv("PALLOKE_DATA", name, 1);
  }
  const std::string path = folder + "/" + fileName;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}
