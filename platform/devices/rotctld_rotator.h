// A rotator daemon speaking the rotctld network protocol, as a Rotator
// (rotctld_rotator.cpp), and the hook that puts a rotator behind a port.
#pragma once
#include <memory>
#include <string>

#include "platform/rotator.h"

// "HOST:PORT" of a "rotctld:HOST:PORT" setting on LPT `lptNumber` (which
// names it in messages). A bad setting or a daemon that cannot be reached
// gives a rotator that is not ready and says why.
std::unique_ptr<Rotator> MakeRotctldRotator(const std::string& hostAndPort, int lptNumber);

// Puts `rotator` (or, when null, no direct rotator: the card) behind LPT1
// or LPT2 in place of what its setting names (tests).
void InstallDirectRotator(int lptNumber, std::unique_ptr<Rotator> rotator);
