// The start-up dialog that decides whether the antenna is steered and on
// which parallel port the rotator card sits, and checks the card.
#pragma once

// Asks, loads ANTACTRL.DTA, takes the port, checks the card (with retry);
// leaves RotatorEnabled true only when the card answered in automatic mode.
void SetUpRotator();
