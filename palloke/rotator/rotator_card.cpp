// The rotator card's registers as the program drives them: the lines of
// platform/rotator_card_lines.h at the addresses in RotatorDataPort,
// RotatorStatusPort and RotatorControlPort. Each status test reads the
// register once.
#include "palloke/rotator/rotator_card.h"

#include <cmath>

#include "common/formats/rotator_calibration.h"
#include "common/number_rules.h"
#include "common/translation.h"
#include "palloke/dialog/fatal_exit.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "platform/pc.h"
#include "platform/rotator_card_lines.h"

namespace {

uint8_t ReadStatus() { return PortRead(static_cast<uint16_t>(Steering.StatusPort)); }
uint8_t ReadControl() { return PortRead(static_cast<uint16_t>(Steering.ControlPort)); }
void WriteControl(uint8_t value) { PortWrite(static_cast<uint16_t>(Steering.ControlPort), value); }

}  // namespace

void LoadRotatorCalibration() {
  ClrScr();
  ReadRotatorCalibrationOrExit();
}

void ReadRotatorCalibrationOrExit() {
  if (!ReadCalibrationFile(OpenDataFile("ANTACTRL.DTA"), Steering.Calibration)) {
    State.MissingFileName.Assign("ANTACTRL.DTA");
    // TRANSLATORS: at most 40 cells
    State.MissingFileAdvice.Assign(Tr("ROTKAL.COM ja lue ROTOHJE.DOC"));
    MissingFileExit();
  }
}

void SelectRotatorChannel(int16_t channel) {
  // The control register is read first so that only the channel bit changes and the other lines
  // keep their state.
  const uint8_t control = ReadControl();
  WriteControl(static_cast<uint8_t>(channel == 1 ? control & ~kCardControlChannel0 : control | kCardControlChannel0));
}

void SendRotatorValue(int16_t channel, int16_t value) {
  SelectRotatorChannel(channel);
  PortWrite(static_cast<uint16_t>(Steering.DataPort), static_cast<uint8_t>(value & 0xFF));
  const uint8_t control = ReadControl();
  WriteControl(static_cast<uint8_t>(control | kCardControlStrobe));
  WriteControl(static_cast<uint8_t>(control & ~kCardControlStrobe));
}

bool RotatorReady() { return (ReadStatus() & kCardStatusReady) != 0; }
bool RotatorInAutoMode() { return (ReadStatus() & kCardStatusManual) == 0; }
bool RotatorOnTarget() { return (ReadStatus() & kCardStatusOnTarget) != 0; }

void SweepRotator() {
  if (!RotatorInAutoMode()) return;
  for (int16_t value = 0; value <= 255; ++value) {
    SendRotatorValue(Steering.Channel, value);
    if (RotatorOnTarget()) {
      Steering.Mode = RotatorModeKind::kAutomatic;
      Steering.CheckPending = false;
      return;
    }
  }
}

bool CardRotator::Ready() {
  SelectRotatorChannel(Steering.Channel);
  return RotatorReady();
}

bool CardRotator::Manual() { return !RotatorInAutoMode(); }

bool CardRotator::ConfirmAutomatic() {
  SweepRotator();
  return !Steering.CheckPending;
}

bool CardRotator::StartTurn(double azimuthDeg) {
  // The card takes the low 8 bits; a value outside 16 bits is out of any
  // card's range, so it is clamped before the cut rather than overflowing.
  const double value =
      std::fmax(-32768.0, std::fmin(32767.0, RoundHalfAway(CardValueForBearing(Steering.Calibration, azimuthDeg))));
  SendRotatorValue(Steering.Channel, static_cast<int16_t>(value));
  return true;
}

TurnProgress CardRotator::Progress() { return RotatorOnTarget() ? TurnProgress::kArrived : TurnProgress::kTurning; }

std::string CardRotator::Message() { return PortMessage(lptNumber_); }
