// Turning the antenna to the bearing of the target, and following the
// card's automatic/manual switch, with the messages in row 25.
#pragma once

// RotatorMode follows the card's switch; the manual-mode message in row 25
// is shown, or removed when the switch is back on automatic.
void CheckRotatorMode();
// Turns the antenna to State.RotatorBearing (the card value from
// CardValueForBearing with State.RotatorCalibration) and waits for it (or
// makes the card check while RotatorCheckPending is set). True when the
// value was sent (whether the antenna then arrived or not); false when no
// turn could start: the card not ready, on manual, or the check made.
bool TurnAntenna();
// How long the waiting display waits for the antenna: PALLOKE_ROTATOR_TIMEOUT
// seconds when set to a positive number, else 120 s.
long RotatorTimeoutMs();
