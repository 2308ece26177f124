// Dispatch of the port addresses to the devices behind LPT1 and LPT2.
#include "platform/parallel_port.h"

#include <cassert>

#include "common/cp437.h"
#include "platform/devices/port_devices.h"
#include "platform/pc.h"

namespace {

// Register access is decoded from an address to a port and an offset, then passed to the device
// held here. A slot stays null until PortFor first needs it and builds the device its setting
// names, or until InstallParallelPortDevice fills it.
std::unique_ptr<ParallelPortDevice> Ports[2];

ParallelPortDevice& PortFor(int lptNumber) {
  assert(lptNumber == 1 || lptNumber == 2);
  auto& slot = Ports[lptNumber - 1];
  if (!slot) slot = MakeParallelPortDevice(PortSetting(lptNumber).Text, lptNumber);
  return *slot;
}

// Address 889 gives LPT1 with offset 1, and 634 gives LPT2 with offset 2; 891 lies past both
// ranges, so the result is false and the outputs stay untouched.
bool Decode(uint16_t address, int& lptNumber, int& offset) {
  const uint16_t bases[2] = {kLpt1Base, kLpt2Base};
  for (int lpt = 1; lpt <= 2; ++lpt) {
    const int fromBase = address - bases[lpt - 1];
    if (fromBase >= 0 && fromBase < kPortRegisterCount) {
      lptNumber = lpt;
      offset = fromBase;
      return true;
    }
  }
  return false;
}

}  // namespace

SettingValue PortSetting(int lptNumber) {
  assert(lptNumber == 1 || lptNumber == 2);
  return Setting(lptNumber == 1 ? "lpt1" : "lpt2");
}

void CheckPortSettings() {
  for (int lptNumber = 1; lptNumber <= 2; ++lptNumber) {
    const SettingValue setting = PortSetting(lptNumber);
    const std::string problem = PortSettingProblem(setting.Text);
    if (!problem.empty()) RefuseSetting(setting, problem);
  }
}

void InstallParallelPortDevice(int lptNumber, std::unique_ptr<ParallelPortDevice> device) {
  assert((lptNumber == 1 || lptNumber == 2) && device);
  // Destroys the device held before, so no reference from PortFor may outlive this call.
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
  // PortFor only asserts the range, so other numbers must stop here; a valid one may create the
  // device.
  if (lptNumber != 1 && lptNumber != 2) return "";
  // A daemon's reply quoted in it is shown, never obeyed.
  return VisibleText(PortFor(lptNumber).Message());
}
