// A real parallel port through Linux ppdev ("ppdev:/dev/parportN").
//
//   register  ioctl                  what passes
//   data      PPWDATA / PPRDATA      the 8 data lines
//   status    PPRSTATUS              the raw status register (BUSY inverted, as on a PC)
//   control   PPWCONTROL / PPRCONTROL the raw control register, low 4 bits (STROBE,
//                                     AUTOFD and SELECT IN inverted at the pins);
//                                     the read gives the kernel's copy
//
// So the card's register values pass straight through. Every ioctl needs
// the port claimed (PPCLAIM) first. A port that cannot be opened or claimed,
// or that fails later, reads as a card that is not ready (status 0), and
// Message() says why; the program then runs on without steering.
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/cp437.h"
#include "common/translation.h"
#include "platform/devices/port_devices.h"

namespace {

class PpdevPort : public ParallelPortDevice {
 public:
  PpdevPort(const std::string& path, int lptNumber)
      : path_(path), prefix_("LPT" + std::to_string(lptNumber) + ": " + path + " ") {
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
      // TRANSLATORS: at most 40 cells (row 22 holds the port and this reason)
      Fail(Tr("ei aukea"));
      return;
    }
    if (::ioctl(fd_, PPCLAIM) != 0) {
      Fail(Tr("ei ole varattavissa"));
      ::close(fd_);
      fd_ = -1;
    }
  }

  ~PpdevPort() override {
    if (fd_ < 0) return;
    ::ioctl(fd_, PPRELEASE);
    ::close(fd_);
  }

  uint8_t ReadRegister(int offset) override {
    unsigned char value = 0;
    if (fd_ < 0) return 0;
    static const unsigned long kReads[kPortRegisterCount] = {PPRDATA, PPRSTATUS, PPRCONTROL};
    if (offset < 0 || offset >= kPortRegisterCount || ::ioctl(fd_, kReads[offset], &value) != 0) {
      // TRANSLATORS: at most 40 cells (row 22 holds the port and this reason)
      Fail(Tr("lukuvirhe"));
      return 0;
    }
    return value;
  }

  void WriteRegister(int offset, uint8_t value) override {
    if (fd_ < 0 || offset == kPortStatus) return;
    unsigned char byte = offset == kPortControl ? (value & 0x0F) : value;
    if (::ioctl(fd_, offset == kPortData ? PPWDATA : PPWCONTROL, &byte) != 0) Fail(Tr("kirjoitusvirhe"));
  }

  std::string Message() override { return message_; }

 private:
  void Fail(const char* what) {  // what: CP437
    if (message_.empty()) message_ = prefix_ + what + " (" + Utf8ToCp437(std::strerror(errno)) + ")";
  }

  std::string path_;
  std::string prefix_;
  std::string message_;
  int fd_ = -1;
};

}  // namespace

std::unique_ptr<ParallelPortDevice> MakePpdevPort(const std::string& devicePath, int lptNumber) {
  return std::make_unique<PpdevPort>(devicePath, lptNumber);
}
