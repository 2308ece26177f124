// Turning the antenna to the bearing of the target through the steered
// rotator (steered_rotator.h), and following its automatic/manual switch,
// with the messages in row 25.
#pragma once
#include <cstdint>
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
// Each pass of the waiting display shows "odota" for this long, then blanks
// it for as long: it blinks, and the rotator is asked a few times a second.
constexpr int kTurnBlinkHalfMs = 200;

// A turn that its screen polls, so that the screen can go on updating while
// the antenna turns (TurnAntenna is one that waits on it). The same turn
// and the same messages in row 25.
class AntennaTurn {
 public:
  // Starts the turn to State.RotatorBearing, or makes the set-up's check,
  // as TurnAntenna does; true when a turn is under way. Again during a
  // turn, aims it anew. With `eitherEnd` the beam's back end will do too
  // (a bidirectional antenna).
  bool Start(bool eitherEnd = false);
  // Every kTurnBlinkHalfMs: blanks the blinking word, or asks the rotator
  // and ends the turn (arrival, time-out, a rotator lost, manual) with its
  // message; true while the turn goes on.
  bool Poll();
  // Esc: stops the antenna where it is and says where that is.
  void Stop();
  bool Running() const { return running_; }

 private:
  void ShowWaiting();

  bool running_ = false;
  bool blinkOn_ = false;
  uint64_t startMs_ = 0;
  long timeoutMs_ = 0;
};

// How long the waiting display waits for the antenna: the rotator-timeout
// setting's seconds (above 0, up to a day), else 120 s; another value ends
// the program (PALLOKE checks it at the start).
long RotatorTimeoutMs();
// Row 25 after Esc stopped a turn (46 cells): where the antenna stopped,
// bearing 0..360, when the rotator can say (`known`), else that the wait was
// given up (the card).
std::string StoppedMessage(bool known, double bearingDeg);
