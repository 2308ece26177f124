// Which rotator the program steers: the one behind the port chosen in the
// set-up (Steering.LptChoice; port 1 before a choice).
#pragma once
#include "platform/rotator.h"

// A direct rotator when the port's setting names one (rotctld), else the
// card on that port's registers.
Rotator& SteeredRotator();
// Whether SteeredRotator() is the card, which needs ANTACTRL.DTA.
bool SteeredRotatorIsCard();
// Whether either port names a direct rotator: the set-up then reads
// ANTACTRL.DTA only once a card's port is chosen.
bool AnyPortHasDirectRotator();
