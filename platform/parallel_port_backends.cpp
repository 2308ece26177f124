// The devices that PC_LPT1 and PC_LPT2 can name.
#include "platform/parallel_port_backends.h"

std::unique_ptr<ParallelPortDevice> MakeParallelPortDevice(const std::string& setting, int lptNumber) {
  if (setting.empty() || setting == "none") return MakeAbsentPort("");
  const size_t colon = setting.find(':');
  const std::string kind = setting.substr(0, colon);
  const std::string rest = colon == std::string::npos ? "" : setting.substr(colon + 1);
  if (kind == "sim") return MakeSimulatedRotatorCard(rest, lptNumber);
  if (kind == "ppdev" && !rest.empty()) return MakePpdevPort(rest, lptNumber);
  if (kind == "rotctld" && !rest.empty()) return MakeRotctldBridge(rest, lptNumber);
  return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": tuntematon asetus " + setting);
}
