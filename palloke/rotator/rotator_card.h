// The antenna rotator card on a parallel port: its calibration file, the
// register operations and the sweep that confirms automatic control.
#pragma once
#include <cstdint>

// Clears the screen and reads the first record of ANTACTRL.DTA into
// State.RotatorCalibration; a missing or short file ends the program with
// the file message.
void LoadRotatorCalibration();

// Control bit 3 cleared for channel 1, set for any other channel.
void SelectRotatorChannel(int16_t channel);
// Selects the channel, puts the low 8 bits of value on the data register
// and pulses the strobe (control bit 0 set, then cleared).
void SendRotatorValue(int16_t channel, int16_t value);
bool RotatorReady();       // status bit 7 is 1
bool RotatorInAutoMode();  // status bit 3 is 0
bool RotatorOnTarget();    // status bit 4 is 1

// The card check: in automatic mode sends 0..255 upwards until the card
// reports one as reached; then RotatorMode is automatic and the check is done.
void SweepRotator();
