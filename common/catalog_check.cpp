/*
 * Reads a whole catalog file into memory and checks its layout before anything follows its
 * offsets. CatalogProblem opens the file, refuses what is not a regular file of plausible size,
 * and takes the byte order from the magic number. CatalogBytes then owns the bytes and answers
 * bounds-checked questions in that byte order. The first check that fails decides the returned
 * text.
 */
#include "common/catalog_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;
constexpr size_t kHeaderBytes = 28;
// Far above any catalog of these programs; a bigger file is not one.
constexpr off_t kLargestCatalogBytes = 16 << 20;

// Reverses the four bytes: 0x950412de becomes 0xde120495, the magic as read from a catalog of the
// other byte order.
uint32_t Swapped(uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0xff00) | ((value << 8) & 0xff0000) | (value << 24);
}

class CatalogBytes {
 public:
  CatalogBytes(std::vector<unsigned char> bytes, bool swapped) : bytes_(std::move(bytes)), swapped_(swapped) {}
  size_t Size() const { return bytes_.size(); }
  // The 32-bit word at `offset`; false when it is not within the file.
  bool Word(uint64_t offset, uint32_t& value) const {
    // The 64-bit offset keeps the sum from wrapping for offsets near the 32-bit limit. The copy
    // below also works for words that are not aligned.
    if (offset + 4 > bytes_.size()) return false;
    std::memcpy(&value, bytes_.data() + offset, 4);
    if (swapped_) value = Swapped(value);
    return true;
  }
  // A table of `count` (length, offset) pairs at `at`: each string within
  // the file and ended by its NUL, as gettext reads them.
  bool StringsWithin(uint32_t count, uint32_t at) const {
    if (static_cast<uint64_t>(at) + static_cast<uint64_t>(count) * 8 > bytes_.size()) return false;
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t length = 0, offset = 0;
      if (!Word(static_cast<uint64_t>(at) + i * 8ull, length) ||
          !Word(static_cast<uint64_t>(at) + i * 8ull + 4, offset))
        return false;
      // Equality is refused too, because the NUL needs a byte of its own: in a file of 100 bytes,
      // offset 90 with length 9 puts it at byte 99, while length 10 fails.
      if (static_cast<uint64_t>(offset) + length >= bytes_.size() || bytes_[offset + length] != 0) return false;
    }
    return true;
  }

 private:
  std::vector<unsigned char> bytes_;
  bool swapped_;
};

}  // namespace

std::string CatalogProblem(const std::string& path) {
  // With O_NONBLOCK, opening a FIFO that has no writer returns at once; fstat then turns it away.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return "is not a regular file";
  }
  // The lower limit is what lets the magic and the six header words below be read without testing
  // each result.
  if (info.st_size < static_cast<off_t>(kHeaderBytes) || info.st_size > kLargestCatalogBytes) {
    close(fd);
    return "is too short or too long to be a catalog";
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file became shorter after fstat; the count below then reports it.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  if (done != bytes.size()) return "could not be read whole";
  uint32_t magic = 0;
  std::memcpy(&magic, bytes.data(), 4);
  if (magic != kMagic && magic != kSwappedMagic) return "is not a message catalog";
  const CatalogBytes catalog(std::move(bytes), magic == kSwappedMagic);
  uint32_t revision = 0, count = 0, originals = 0, translations = 0, hashSize = 0, hashAt = 0;
  catalog.Word(4, revision);
  catalog.Word(8, count);
  catalog.Word(12, originals);
  catalog.Word(16, translations);
  catalog.Word(20, hashSize);
  catalog.Word(24, hashAt);
  // Only the upper half, the major revision, decides: 0x00010001 passes and 0x00020000 does not.
  if ((revision >> 16) > 1) return "has a revision this system does not read";
  if (!catalog.StringsWithin(count, originals) || !catalog.StringsWithin(count, translations))
    return "is damaged: its texts lie outside the file";
  // A size of 0 means there is no hash table, and its offset is then ignored.
  if (hashSize != 0 && static_cast<uint64_t>(hashAt) + static_cast<uint64_t>(hashSize) * 4 > catalog.Size())
    return "is damaged: its hash table lies outside the file";
  return "";
}
