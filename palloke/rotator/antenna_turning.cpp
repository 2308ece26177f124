// Antenna turning: the bearing sent to the steered rotator, and the waiting
// display in row 25 until it reports arrival or the wait runs out.
#include "palloke/rotator/antenna_turning.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/cp437.h"
#include "common/fill_in.h"
#include "common/settings.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/program_state.h"
#include "palloke/rotator/antenna_aim.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/steered_rotator.h"
#include "platform/pc.h"

namespace {

constexpr int kMessageRow = 25;
constexpr int kMessageColumn = 14;
constexpr int kBlinkColumn = 50;      // where "odota" stands in the waiting text
constexpr size_t kMessageWidth = 46;  // the turning messages fill this much of row 25
constexpr long kDefaultTimeoutMs = 120000;

void WriteRow25(int column, const std::string& text) {
  GotoXY(column, kMessageRow);
  WritePrompt(text);
}

}  // namespace

long RotatorTimeoutMs() {
  const SettingValue setting = Setting("rotator-timeout");
  if (!setting.Given()) return kDefaultTimeoutMs;
  char* end = nullptr;
  const double seconds = std::strtod(setting.Text.c_str(), &end);
  if (*end != '\0' || !(seconds > 0) || seconds > 86400)
    RefuseSetting(setting, "is not a number of seconds above 0 and up to 86400");
  return static_cast<long>(seconds * 1000);
}

void CheckRotatorMode() {
  if (!SteeredRotator().Manual()) {
    if (Steering.Mode == RotatorModeKind::kManual) WriteRow25(kMessageColumn, std::string(46, ' '));
    Steering.Mode = RotatorModeKind::kAutomatic;
  } else {
    WriteRow25(kMessageColumn, Tr("Antennin suunta ei ole automaattiohjauksella  "));
    Steering.Mode = RotatorModeKind::kManual;
  }
}

bool AntennaTurn::Start(bool eitherEnd) {
  Rotator& rotator = SteeredRotator();
  running_ = false;
  if (!rotator.Ready()) return false;
  if (Steering.CheckPending) {
    if (rotator.ConfirmAutomatic()) {
      Steering.Mode = RotatorModeKind::kAutomatic;
      Steering.CheckPending = false;
    }
    return false;
  }
  CheckRotatorMode();
  if (Steering.Mode != RotatorModeKind::kAutomatic) return false;
  if (!StartTurnToBearing(rotator, State.RotatorBearing, eitherEnd)) return false;
  running_ = true;
  startMs_ = ClockMs();
  timeoutMs_ = RotatorTimeoutMs();
  ShowWaiting();
  return true;
}

void AntennaTurn::ShowWaiting() {
  // TRANSLATORS: exactly 45 cells: the word in cells 37-41 blinks (8 cells from cell 37 are blanked)
  WriteRow25(kMessageColumn, Tr("Antennin ohjaus: Suunta muuttuu ... odota    "));
  blinkOn_ = true;
}

bool AntennaTurn::Poll() {
  if (!running_) return false;
  if (blinkOn_) {
    WriteRow25(kBlinkColumn, std::string(8, ' '));
    blinkOn_ = false;
    return true;
  }
  Rotator& rotator = SteeredRotator();
  const TurnProgress progress = rotator.Progress();
  // A rotator that can no longer be reached will not arrive: the wait
  // ends at once as the time-out does, its reason on the set-up's row.
  const bool timedOut = progress == TurnProgress::kLost || ClockMs() - startMs_ >= static_cast<uint64_t>(timeoutMs_);
  // The lost turn is forgotten: a daemon called again later is not sent
  // to a bearing the screen said was not reached.
  if (progress == TurnProgress::kLost) rotator.Stop();
  if (progress == TurnProgress::kArrived || timedOut) {
    running_ = false;
    GotoXY(kMessageColumn, kMessageRow);
    ConWrite("\x07");
    WritePrompt(timedOut ? Tr("Time out -- Suuntaohjaus ei toimi !           ")
                         : Tr("Antennin ohjaus: Suuntaohjaus valmis          "));
    return false;
  }
  // Switched to manual while turning: the user steers now, so the wait
  // ends with the manual message instead of running into the time-out.
  if (rotator.Manual()) {
    running_ = false;
    CheckRotatorMode();
    return false;
  }
  ShowWaiting();
  return true;
}

// Esc stops the antenna, so a stuck or wrong turn never holds the program
// for the whole time-out.
void AntennaTurn::Stop() {
  if (!running_) return;
  running_ = false;
  // Sent at once, before anything else is asked of the rotator.
  double stoppedAtDeg = 0;
  const bool known = StopTurn(SteeredRotator(), stoppedAtDeg);
  GotoXY(kMessageColumn, kMessageRow);
  ConWrite("\x07");
  WritePrompt(StoppedMessage(known, stoppedAtDeg));
}

bool TurnAntenna() {
  AntennaTurn turn;
  if (!turn.Start()) return false;
  while (turn.Running()) {
    if (DelayUnlessEscape(kTurnBlinkHalfMs)) turn.Stop();
    else turn.Poll();
  }
  return true;
}

std::string StoppedMessage(bool known, double bearingDeg) {
  std::string text;
  if (known) {
    // Tenths as the screen shows bearings: 0.0 ... 359.9.
    const long tenths = std::lround(bearingDeg * 10) % 3600;
    char bearing[16];
    std::snprintf(bearing, sizeof bearing, "%ld.%ld", tenths / 10, tenths % 10);
    // TRANSLATORS: at most 41 cells besides the bearing (up to 5 cells) in place of %s
    text = FillIn(Tr("Antennin ohjaus: Pys\x84ytetty, suunta %s"), {bearing});
  } else {
    // The card has no stop and no position reading: no further value is
    // sent, the card finishes what it was sent.
    // TRANSLATORS: at most 46 cells
    text = Tr("Antennin ohjaus: Keskeytetty");
  }
  text.resize(kMessageWidth, ' ');
  return text;
}
