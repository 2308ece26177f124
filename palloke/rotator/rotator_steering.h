// What the rotator subsystem keeps between its calls and nothing outside
// palloke/rotator/ reads: the card's calibration and registers, the mode
// last seen, the set-up's port choice. Zero at start, like State.
#pragma once
#include <cstdint>

#include "common/formats/rotator_calibration.h"

// The rotator's mode switch as last seen; never shown as such.
enum class RotatorModeKind : uint8_t {
  kUnconfirmed = 0,  // no check has answered yet
  kAutomatic,        // the rotator takes turns
  kManual,           // the user steers by hand; the program waits
};

struct RotatorSteeringRecord {
  // Written by the set-up (LoadRotatorCalibration), read by the card.
  RotatorCalibrationRecord Calibration;  // first record of ANTACTRL.DTA, card units and degrees
  // Written by the set-up's port choice, read by the card.
  int16_t DataPort;     // I/O address of the card's data register: 888 LPT1, 632 LPT2
  int16_t StatusPort;   // I/O address of its status register: 889 / 633
  int16_t ControlPort;  // I/O address of its control register: 890 / 634
  double LptChoice;     // parallel port typed in the set-up, 1 or 2; also picks the direct rotator
  int16_t Channel;      // channel of every card transfer; never changed, so 0
  // Written by the set-up's check and the turning, read by both.
  RotatorModeKind Mode;  // the rotator's mode switch as last seen
  bool CheckPending;     // the next TurnAntenna makes the check instead of a turn
};

inline RotatorSteeringRecord Steering;
