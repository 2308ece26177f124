// Turning the antenna to the bearing of the target through the steered
// rotator (steered_rotator.h), and following its automatic/manual switch,
// with the messages in row 25.
#pragma once
#include <string>

// Steering.Mode follows the rotator's switch; the manual-mode message in row 25
// is shown, or removed when the switch is back on automatic.
void CheckRotatorMode();
// Turns the antenna to State.RotatorBearing, within the rotator's range
// from where it stands (antenna_aim.h), and waits for it, or makes the
// set-up's check while Steering.CheckPending is set. The wait ends on
// arrival, the time-out, Esc (which stops the antenna), the switch to
// manual, or a rotator lost (as the time-out). True when the turn was sent
// (whether the antenna then arrived, was stopped or not); false when no
// turn could start: not ready, on manual, refused, or the check made.
bool TurnAntenna();
// How long the waiting display waits for the antenna: the rotator-timeout
// setting's seconds (above 0, up to a day), else 120 s; another value ends
// the program (PALLOKE checks it at the start).
long RotatorTimeoutMs();
// Row 25 after Esc stopped a turn (46 cells): where the antenna stopped,
// bearing 0..360, when the rotator can say (`known`), else that the wait was
// given up (the card).
std::string StoppedMessage(bool known, double bearingDeg);
