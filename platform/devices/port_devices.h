// The devices a PC_LPT1/PC_LPT2 setting can name, one file each, and the
// dispatch from a setting to its device (port_devices.cpp). The port
// dispatch in platform/parallel_port.cpp builds them; tests build them too.
#pragma once
#include <memory>
#include <string>

#include "platform/parallel_port.h"

// Builds the device named by a PC_LPT1/PC_LPT2 setting ("none", "sim[:...]",
// "ppdev:/dev/parportN"). Unknown settings give an absent port whose
// Message() says why; "rotctld:HOST:PORT" leaves the port without a card
// (the daemon is a direct rotator: platform/rotator.h).
std::unique_ptr<ParallelPortDevice> MakeParallelPortDevice(const std::string& setting, int lptNumber);

// Why a setting names no device ("" when it names one): the form only; a
// device that is not there or does not answer is told when it is used.
std::string PortSettingProblem(const std::string& setting);

// No device: status reads 0xFF, data and control keep what is written.
std::unique_ptr<ParallelPortDevice> MakeAbsentPort(const std::string& message);
// "sim[:options]": a simulated rotator card with its antenna (rotator_card_sim.cpp).
std::unique_ptr<ParallelPortDevice> MakeSimulatedRotatorCard(const std::string& options, int lptNumber);
// The option of "sim:options" that is not understood, or "".
std::string SimulatedCardOptionProblem(const std::string& options);
// "ppdev:/dev/parportN": the real port through Linux ppdev (ppdev_port.cpp).
std::unique_ptr<ParallelPortDevice> MakePpdevPort(const std::string& devicePath, int lptNumber);
