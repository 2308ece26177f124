// The antenna's park (PALLOKE_PARK): turned to by PstRotator's PARK packet
// and at the program's end.
#pragma once
#include <string>

// Starts the turn to the park bearing, within the rotator's range, without
// waiting for it; false when no park is set, the antenna is not steered or
// the rotator took nothing (not ready, on manual).
bool StartParkTurn();
// The program's last acts before its screen closes (SetProgramEndAction):
// the antenna sent to its park, and the counts of the loggers' packets
// (lines for standard error).
std::string LastRotatorActs();
