// The devices that PC_LPT1 and PC_LPT2 can name.
#include "platform/parallel_port.h"

std::unique_ptr<ParallelPortDevice> MakeAbsentPort(const std::string& message);

std::unique_ptr<ParallelPortDevice> MakeParallelPortDevice(const std::string& setting, int lptNumber) {
  if (setting.empty() || setting == "none") return MakeAbsentPort("");
  return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": tuntematon asetus " + setting);
}
