// The settings of the rotator and of the loggers' rotor ports, each read
// here and nowhere else. A value that cannot be taken ends the program at
// the start (CheckRotatorSettings), so the readers after it only see
// values that can.
#pragma once
#include <string>

#include "palloke/rotator/rotator_range.h"

// Checks every setting below and the rotator time-out; one that cannot be taken is named on standard
// error and the program ends with code 2, before any screen opens.
void CheckRotatorSettings();

// rotator-range (PALLOKE_ROTATOR_RANGE) MIN:MAX, over the rotator's own range; false when
// not set (or empty).
bool RotatorRangeSetting(RotatorRange& range);
// park (PALLOKE_PARK) DEG (0..360), the bearing the antenna parks at; false when
// not set.
bool ParkBearingSetting(double& bearingDeg);

struct LoggerPortSetting {
  std::string Host;  // numeric address or localhost
  int Port = 0;
};
// n1mm (PALLOKE_N1MM) HOST:PORT, where N1MM Logger+'s rotor packets come in
// (127.0.0.1:12040 unset).
LoggerPortSetting N1mmPortSetting();
// n1mm-rotor (PALLOKE_N1MM_ROTOR) NAME, the rotor name the packets are for and the
// heading is sent with ("PALLOKE" unset).
std::string N1mmRotorNameSetting();
// n1mm-heading-port (PALLOKE_N1MM_HEADING_PORT) PORT, where N1MM Logger+ takes the heading
// (13010 unset).
int N1mmHeadingPortSetting();
// pstrotator (PALLOKE_PSTROTATOR) HOST:PORT, where PstRotator's commands come in
// (127.0.0.1:12000 unset); the position goes back to PORT + 1.
LoggerPortSetting PstRotatorPortSetting();
