// The direct rotators behind PC_LPT1/PC_LPT2.
#include "platform/rotator.h"

#include <cassert>
#include <cmath>
#include "platform/devices/rotctld_rotator.h"
#include "platform/parallel_port.h"

namespace {

// Decided tells a port not yet looked at from one found to have no direct rotator, where Held
// stays null.
struct DirectSlot {
  bool Decided = false;
  std::unique_ptr<Rotator> Held;
};
DirectSlot Slots[2];

}  // namespace

Rotator* DirectRotatorOnPort(int lptNumber) {
  assert(lptNumber == 1 || lptNumber == 2);
  DirectSlot& slot = Slots[lptNumber - 1];
  if (!slot.Decided) {
    slot.Decided = true;
    const std::string text = PortSetting(lptNumber).Text;
    // The prefix is 8 characters, so a bare "rotctld:" gives null.
    if (text.rfind("rotctld:", 0) == 0 && text.size() > 8) slot.Held = MakeRotctldRotator(text.substr(8), lptNumber);
  }
  return slot.Held.get();
}

void InstallDirectRotator(int lptNumber, std::unique_ptr<Rotator> rotator) {
  assert(lptNumber == 1 || lptNumber == 2);
  // Deciding the slot here keeps a later lookup from putting the setting's rotator in its place.
  Slots[lptNumber - 1].Decided = true;
  // The rotator held before is destroyed, and pointers handed out for it dangle.
  Slots[lptNumber - 1].Held = std::move(rotator);
}
