// Dispatch of the port addresses to the devices behind LPT1 and LPT2.
#include "platform/parallel_port.h"

#include <cstdlib>

#include "platform/pc.h"

namespace {

// No card: the data latch keeps what is written, status reads as all lines
// idle (every input high), control keeps what is written.
class AbsentPort : public ParallelPortDevice {
 public:
  explicit AbsentPort(std::string message) : message_(std::move(message)) {}
  uint8_t ReadRegister(int offset) override {
    if (offset == 1) return 0xFF;
    return offset == 0 ? data_ : control_;
  }
  void WriteRegister(int offset, uint8_t value) override {
    if (offset == 0) data_ = value;
    if (offset == 2) control_ = value;
  }
  std::string Message() override { return message_; }

 private:
  std::string message_;
  uint8_t data_ = 0, control_ = 0;
};

std::unique_ptr<ParallelPortDevice> Ports[2];

ParallelPortDevice& PortFor(int lptNumber) {
  auto& slot = Ports[lptNumber - 1];
  if (!slot) {
    const char* setting = std::getenv(lptNumber == 1 ? "PC_LPT1" : "PC_LPT2");
    slot = MakeParallelPortDevice(setting ? setting : "none", lptNumber);
  }
  return *slot;
}

bool Decode(uint16_t address, int& lptNumber, int& offset) {
  if (address >= kLpt1Base && address <= kLpt1Base + 2) { lptNumber = 1; offset = address - kLpt1Base; return true; }
  if (address >= kLpt2Base && address <= kLpt2Base + 2) { lptNumber = 2; offset = address - kLpt2Base; return true; }
  return false;
}

}  // namespace

std::unique_ptr<ParallelPortDevice> MakeAbsentPort(const std::string& message) {
  return std::make_unique<AbsentPort>(message);
}

void InstallParallelPortDevice(int lptNumber, std::unique_ptr<ParallelPortDevice> device) {
  Ports[lptNumber - 1] = std::move(device);
}

uint8_t PortRead(uint16_t address) {
  int lpt = 0, offset = 0;
  if (!Decode(address, lpt, offset)) return 0xFF;
  return PortFor(lpt).ReadRegister(offset);
}

void PortWrite(uint16_t address, uint8_t value) {
  int lpt = 0, offset = 0;
  if (Decode(address, lpt, offset)) PortFor(lpt).WriteRegister(offset, value);
}

std::string PortMessage(int lptNumber) {
  if (lptNumber != 1 && lptNumber != 2) return "";
  return PortFor(lptNumber).Message();
}
