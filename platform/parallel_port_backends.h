// The devices a PC_LPT1/PC_LPT2 setting can name, one file each. Used by the
// dispatch in parallel_port_backends.cpp (and by the tests).
#pragma once
#include <memory>
#include <string>

#include "platform/parallel_port.h"

// No device: status reads 0xFF, data and control keep what is written.
std::unique_ptr<ParallelPortDevice> MakeAbsentPort(const std::string& message);
// "sim[:options]": a simulated rotator card with its antenna (rotator_card_sim.cpp).
std::unique_ptr<ParallelPortDevice> MakeSimulatedRotatorCard(const std::string& options, int lptNumber);
// "ppdev:/dev/parportN": the real port through Linux ppdev (parallel_port_ppdev.cpp).
std::unique_ptr<ParallelPortDevice> MakePpdevPort(const std::string& devicePath, int lptNumber);
// "rotctld:HOST:PORT": the card played in front of a rotator daemon (rotctld_bridge.cpp).
std::unique_ptr<ParallelPortDevice> MakeRotctldBridge(const std::string& hostAndPort, int lptNumber);
