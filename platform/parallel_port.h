// What stands behind the three registers of a parallel port. The devices in
// platform/devices/ (simulated rotator card, Linux ppdev, rotctld bridge)
// implement this; PortRead/PortWrite in platform/pc.h reach them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

// Register offsets from the port's base address.
constexpr int kPortData = 0;     // written by the program
constexpr int kPortStatus = 1;   // read
constexpr int kPortControl = 2;  // read and written; the program keeps the bits it does not own
constexpr int kPortRegisterCount = 3;

class ParallelPortDevice {
 public:
  virtual ~ParallelPortDevice() = default;
  // `offset` is one of the three above.
  virtual uint8_t ReadRegister(int offset) = 0;
  virtual void WriteRegister(int offset, uint8_t value) = 0;
  // What the user should be told about the device (empty when all is well).
  virtual std::string Message() { return ""; }
};

// Puts `device` behind LPT1 or LPT2 (lptNumber 1 or 2), in place of the one
// its PC_LPT1/PC_LPT2 setting names (tests).
void InstallParallelPortDevice(int lptNumber, std::unique_ptr<ParallelPortDevice> device);
