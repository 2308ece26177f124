// The antenna rotator card on a parallel port: its calibration file, the
// register operations, the sweep that confirms automatic control, and the
// card as a Rotator (platform/rotator.h) for the turning and the set-up.
#pragma once
#include <cstdint>
#include <string>

#include "platform/rotator.h"

// Clears the screen and reads the first record of ANTACTRL.DTA into
// Steering.Calibration; a missing or short file ends the program with
// the file message.
void LoadRotatorCalibration();
// The same without clearing the screen first.
void ReadRotatorCalibrationOrExit();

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

// The card at the registers in Steering.DataPort/StatusPort/ControlPort
// on channel Steering.Channel, bearings mapped to card values with
// Steering.Calibration. Each method makes the register accesses the
// program has always made at that point of a turn:
//   Ready             selects the channel, reads status bit 7
//   Manual            reads status bit 3
//   ConfirmAutomatic  SweepRotator (nothing written on manual)
//   StartTurn         one transfer of CardValueForBearing
//   Progress          reads status bit 4; never kLost (a card has no link)
// It has no position reading and no stop; its calibration maps any bearing,
// so its range is 0..360.
class CardRotator final : public Rotator {
 public:
  explicit CardRotator(int lptNumber) : lptNumber_(lptNumber) {}
  bool Ready() override;
  bool Manual() override;
  bool ConfirmAutomatic() override;
  bool StartTurn(double azimuthDeg) override;
  TurnProgress Progress() override;
  bool Position(double&) override { return false; }
  void Stop() override {}
  RotatorRange Range() override { return {0, 360}; }
  std::string Message() override;

 private:
  int lptNumber_;
};
