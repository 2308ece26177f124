// The devices that PC_LPT1 and PC_LPT2 can name.
#include "platform/parallel_port_backends.h"

std::unique_ptr<ParallelPortDevice> MakeParallelPortDevice(const std::string& setting, int lptNumber) {
  // Nothing behind the port: the user who asks for steering is told how to
  // put a card there.
  if (setting.empty() || setting == "none")
    return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": ei korttia (PC_LPT" + std::to_string(lptNumber) +
                          "=sim, ppdev:/dev/parportN tai rotctld:KONE:PORTTI)");
  const size_t colon = setting.find(':');
  const std::string kind = setting.substr(0, colon);
  const std::string rest = colon == std::string::npos ? "" : setting.substr(colon + 1);
  if (kind == "sim") return MakeSimulatedRotatorCard(rest, lptNumber);
  if (kind == "ppdev" && !rest.empty()) return MakePpdevPort(rest, lptNumber);
  if (kind == "rotctld" && !rest.empty()) return MakeRotctldBridge(rest, lptNumber);
  return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": tuntematon asetus " + setting);
}
