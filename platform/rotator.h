// An antenna rotator as the program steers it: in degrees, whatever stands
// behind it. PALLOKE's card (palloke/rotator/rotator_card.cpp, over the
// parallel port) and the rotctld client (platform/devices/rotctld_rotator.cpp,
// over the network) implement it; the turning, the long-path turn and the
// set-up use only this.
//
// A turn is started and then polled: StartTurn() returns at once, Progress()
// says whether the antenna has arrived, so a screen can keep updating while
// it turns, aim again during a turn, or Stop() it. No call blocks for longer
// than one exchange with the device (a daemon's reply has a time limit).
#pragma once
#include <memory>
#include <string>

// The azimuths a rotator can be sent to, degrees clockwise from north. A
// range may pass north (0..450) or begin below it (-180..180); a bearing can
// then be reached as bearing, bearing - 360 or bearing + 360.
struct RotatorRange {
  double MinAzimuthDeg = 0;
  double MaxAzimuthDeg = 360;
};

enum class TurnProgress {
  kTurning,  // not yet on the azimuth of the last StartTurn (or none started)
  kArrived,  // on it
  kLost,     // the rotator cannot be reached any more; Message() says why
};

class Rotator {
 public:
  virtual ~Rotator() = default;
  // Answers and can take a turn now.
  virtual bool Ready() = 0;
  // Its switch is on manual: the user steers, turns are not taken.
  virtual bool Manual() = 0;
  // The confirmation that automatic steering works, made once in the set-up
  // (the card: its sweep of all values; a daemon: that it reports a
  // position). Does not leave the antenna on a new bearing.
  virtual bool ConfirmAutomatic() = 0;
  // Sends the antenna towards `azimuthDeg` (within Range(); the program
  // picks it with StartTurnToBearing, palloke/rotator/antenna_aim.h) and
  // returns at once; false when nothing was sent.
  virtual bool StartTurn(double azimuthDeg) = 0;
  // How the last turn is doing. Each call may ask the device once.
  virtual TurnProgress Progress() = 0;
  // Where the antenna points, in the rotator's own azimuth; false when the
  // rotator cannot say (the card has no position reading).
  virtual bool Position(double& azimuthDeg) = 0;
  // Stops a turn where the antenna is (a device without a stop: nothing).
  virtual void Stop() = 0;
  virtual RotatorRange Range() = 0;
  // What the user should be told about the rotator (empty when all is well);
  // text from a device is already made visible (control characters as '?').
  virtual std::string Message() = 0;
};

// The rotator that PC_LPT1 or PC_LPT2 names when it is not a card on the
// parallel port ("rotctld:HOST:PORT"); null for a card setting (sim:,
// ppdev:, none), whose rotator the program drives through PortRead/PortWrite.
// Made once per port and kept; the program owns nothing of it.
Rotator* DirectRotatorOnPort(int lptNumber);
