// A simulated rotator card with its antenna, behind the registers of one
// parallel port ("sim[:options]"), on the lines of platform/rotator_card_lines.h.
// Channel 0 is the only channel the card has: strobes while it is not
// selected go to an absent channel. "On the value" means within half a unit.
//
// The antenna moves towards the latched value at a steady speed, measured on
// the platform clock (virtual on the headless backend). Options, separated
// by commas: speed=UNITS_PER_SECOND (default 8; 0 = antenna stuck),
// start=VALUE (default 128), manual, manual_after=SECONDS (the switch is
// flipped to manual that long after the card starts), notready, noarrive
// (arrival never reported). On manual the antenna is steered by hand, so
// it no longer follows the card.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/devices/port_devices.h"
#include "common/cp437.h"
#include "common/translation.h"
#include "platform/rotator_card_lines.h"
#include "platform/pc.h"

namespace {

struct SimOptions {
  double SpeedUnitsPerSecond = 8;
  double StartValue = 128;
  bool Manual = false;
  double ManualAfterSeconds = -1;  // < 0: never flipped
  bool NeverReady = false;
  bool NeverArrives = false;
};

bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(value);
}

// Empty on success, else the option that was not understood.
std::string ParseOptions(const std::string& text, SimOptions& options) {
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    const size_t equals = item.find('=');
    const std::string name = item.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
    double number = 0;
    if (name == "speed" && ParseNumber(value, number) && number >= 0) options.SpeedUnitsPerSecond = number;
    else if (name == "start" && ParseNumber(value, number) && number >= 0 && number <= 255) options.StartValue = number;
    else if (name == "manual_after" && ParseNumber(value, number) && number >= 0) options.ManualAfterSeconds = number;
    else if (item == "manual") options.Manual = true;
    else if (item == "notready") options.NeverReady = true;
    else if (item == "noarrive") options.NeverArrives = true;
    else if (!item.empty()) return item;
  }
  return "";
}

class SimulatedRotatorCard : public ParallelPortDevice {
 public:
  explicit SimulatedRotatorCard(const SimOptions& options)
      : options_(options), positionUnits_(options.StartValue), targetUnits_(options.StartValue),
        startMs_(ClockMs()), lastMoveMs_(startMs_) {}

  uint8_t ReadRegister(int offset) override {
    if (offset == kPortData) return data_;
    if (offset == kPortControl) return control_;
    MoveAntenna();
    uint8_t status = kCardStatusIdleLines;
    if (!options_.NeverReady) status |= kCardStatusReady;
    if (OnManual()) status |= kCardStatusManual;
    if (!options_.NeverArrives && std::fabs(positionUnits_ - targetUnits_) <= 0.5) status |= kCardStatusOnTarget;
    return status;
  }

  void WriteRegister(int offset, uint8_t value) override {
    if (offset == kPortData) data_ = value;
    if (offset != kPortControl) return;
    const bool strobe = !(control_ & kCardControlStrobe) && (value & kCardControlStrobe);
    control_ = value;
    if (strobe && (value & kCardControlChannel0) && !options_.NeverReady) {
      MoveAntenna();
      targetUnits_ = data_;
    }
  }

 private:
  bool OnManual() const {
    return options_.Manual || (options_.ManualAfterSeconds >= 0 &&
                               static_cast<double>(ClockMs() - startMs_) >= options_.ManualAfterSeconds * 1000);
  }

  void MoveAntenna() {
    const uint64_t now = ClockMs();
    const double step = options_.SpeedUnitsPerSecond * static_cast<double>(now - lastMoveMs_) / 1000.0;
    lastMoveMs_ = now;
    if (OnManual()) return;
    const double gap = targetUnits_ - positionUnits_;
    positionUnits_ = std::fabs(gap) <= step ? targetUnits_ : positionUnits_ + (gap > 0 ? step : -step);
  }

  SimOptions options_;
  double positionUnits_;
  double targetUnits_;
  uint64_t startMs_;
  uint64_t lastMoveMs_;
  uint8_t data_ = 0;
  uint8_t control_ = 0;
};

}  // namespace

std::string SimulatedCardOptionProblem(const std::string& optionText) {
  SimOptions options;
  return ParseOptions(optionText, options);
}

std::unique_ptr<ParallelPortDevice> MakeSimulatedRotatorCard(const std::string& optionText, int lptNumber) {
  SimOptions options;
  const std::string wrong = ParseOptions(optionText, options);
  if (!wrong.empty())
    return MakeAbsentPort("LPT" + std::to_string(lptNumber) + ": " + Tr("sim: tuntematon valinta ") + Utf8ToCp437(wrong));
  return std::make_unique<SimulatedRotatorCard>(options);
}
