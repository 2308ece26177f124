// What stands behind the three registers of a parallel port. The devices in
// platform/devices/ (simulated rotator card, Linux ppdev)
// implement this; PortRead/PortWrite in platform/pc.h reach them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "common/settings.h"
#include "platform/pc.h"  // the register offsets kPortData, kPortStatus, kPortControl

class ParallelPortDevice {
 public:
  virtual ~ParallelPortDevice() = default;
  // `offset` is kPortData, kPortStatus or kPortControl.
  virtual uint8_t ReadRegister(int offset) = 0;
  virtual void WriteRegister(int offset, uint8_t value) = 0;
  // What the user should be told about the device (empty when all is well).
  virtual std::string Message() { return ""; }
};

// The setting that names what stands behind LPT1 or LPT2 (lpt1, lpt2).
SettingValue PortSetting(int lptNumber);

// Puts `device` behind LPT1 or LPT2 (lptNumber 1 or 2), in place of the one
// its PC_LPT1/PC_LPT2 setting names (tests).
void InstallParallelPortDevice(int lptNumber, std::unique_ptr<ParallelPortDevice> device);
