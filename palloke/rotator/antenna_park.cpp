#include "palloke/rotator/antenna_park.h"

#include "palloke/program_state.h"
#include "palloke/rotator/antenna_aim.h"
#include "palloke/rotator/logger_ports.h"
#include "palloke/rotator/rotator_settings.h"
#include "palloke/rotator/steered_rotator.h"

bool StartParkTurn() {
  double parkDeg = 0;
  if (!ParkBearingSetting(parkDeg) || !State.RotatorEnabled) return false;
  Rotator& rotator = SteeredRotator();
  if (!rotator.Ready() || rotator.Manual()) return false;
  return StartTurnToBearing(rotator, parkDeg);
}

std::string LastRotatorActs() {
  // A rotator turns on by itself once sent (the card holds its value,
  // rotctld keeps turning): the program need not wait for the park.
  StartParkTurn();
  return LoggerPacketCounts();
}
