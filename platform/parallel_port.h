// What stands behind the three registers of a parallel port. The backends
// (simulated rotator card, Linux ppdev, rotctld bridge) implement this.
//
// Register offsets from the port's base address:
//   0 data     (written by the program)
//   1 status   (read)
//   2 control  (read and written; the program keeps the bits it does not own)
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class ParallelPortDevice {
 public:
  virtual ~ParallelPortDevice() = default;
  virtual uint8_t ReadRegister(int offset) = 0;
  virtual void WriteRegister(int offset, uint8_t value) = 0;
  // What the user should be told about the device (empty when all is well).
  virtual std::string Message() { return ""; }
};

// Builds the device named by a PC_LPT1/PC_LPT2 setting ("none", "sim[:...]",
// "ppdev:/dev/parportN", "rotctld:HOST:PORT"). Unknown settings give an
// absent port whose Message() says why.
std::unique_ptr<ParallelPortDevice> MakeParallelPortDevice(const std::string& setting, int lptNumber);

// Installs a device directly (tests).
void InstallParallelPortDevice(int lptNumber, std::unique_ptr<ParallelPortDevice> device);
