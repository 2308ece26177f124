// Opening the data files for reading. A file that is not a regular file
// (a FIFO, a device, a folder) is refused without waiting on it, and what
// kept a file from being read is noted for standard error: the screen can
// only say that the file is missing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/cp437.h"
#include "platform/pc.h"

namespace {

std::string Complaints;

void Complain(const std::string& path, const char* reason) {
  Complaints += std::string(program_invocation_short_name) + ": " + VisibleUtf8(path) + ": " + reason + "\n";
}

}  // namespace

std::FILE* OpenDataFile(const char* fileName) {
  const std::string path = DataFilePath(fileName);
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) Complain(path, std::strerror(errno));
    return nullptr;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    Complain(path, "not a regular file");
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (!file) close(fd);
  return file;
}

std::string TakeDataFileComplaints() {
  std::string text;
  text.swap(Complaints);
  return text;
}
