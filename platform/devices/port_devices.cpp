// The devices that PC_LPT1 and PC_LPT2 can name, and the absent port.
#include "platform/devices/port_devices.h"
#include "common/cp437.h"
#include "common/translation.h"
#include "platform/udp_endpoint.h"

namespace {

// No card: the data latch keeps what is written, status reads as all lines
// idle (every input high), control keeps what is written.
class AbsentPort : public ParallelPortDevice {
 public:
  explicit AbsentPort(std::string message) : message_(std::move(message)) {}
  uint8_t ReadRegister(int offset) override {
    if (offset == kPortStatus) return 0xFF;
    return offset == kPortData ? data_ : control_;
  }
  void WriteRegister(int offset, uint8_t value) override {
    if (offset == kPortData) data_ = value;
    if (offset == kPortControl) control_ = value;
  }
  std::string Message() override { return message_; }

 private:
  std::string message_;
  uint8_t data_ = 0, control_ = 0;
};

}  // namespace

std::string PortSettingProblem(const std::string& setting) {
  if (setting.empty() || setting == "none") return "";
  const size_t colon = setting.find(':');
  const std::string kind = setting.substr(0, colon);
  const std::string rest = colon == std::string::npos ? "" : setting.substr(colon + 1);
  if (kind == "sim") {
    const std::string wrong = SimulatedCardOptionProblem(rest);
    if (wrong.empty()) return "";
    return "is not sim:OPTIONS with speed=, start=, manual_after=, manual, notready or noarrive (not '" + wrong + "')";
  }
  if (kind == "ppdev" && !rest.empty()) return "";
  std::string host;
  int port = 0;
  if (kind == "rotctld" && SplitHostAndPort(rest, host, port)) return "";
  if (kind == "rotctld") return "is not rotctld:HOST:PORT with a port 1...65535";
  return "is not none, sim[:OPTIONS], ppdev:DEVICE or rotctld:HOST:PORT";
}

std::unique_ptr<ParallelPortDevice> MakeAbsentPort(const std::string& message) {
  return std::make_unique<AbsentPort>(message);
}

std::unique_ptr<ParallelPortDevice> MakeParallelPortDevice(const std::string& setting, int lptNumber) {
  // Nothing behind the port: the user who asks for steering is told how to
  // put a card there.
  if (setting.empty() || setting == "none")
    return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": " + Tr("ei korttia (PC_LPT") + std::to_string(lptNumber) +
                          Tr("=sim, ppdev:/dev/parportN tai rotctld:KONE:PORTTI)"));
  const size_t colon = setting.find(':');
  const std::string kind = setting.substr(0, colon);
  const std::string rest = colon == std::string::npos ? "" : setting.substr(colon + 1);
  if (kind == "sim") return MakeSimulatedRotatorCard(rest, lptNumber);
  if (kind == "ppdev" && !rest.empty()) return MakePpdevPort(rest, lptNumber);
  if (kind == "rotctld" && !rest.empty()) return MakeAbsentPort("");
  return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": " + Tr("tuntematon asetus ") + Utf8ToCp437(setting));
}
