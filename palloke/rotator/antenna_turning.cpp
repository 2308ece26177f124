// Antenna turning: the bearing sent to the steered rotator, and the waiting
// display in row 25 until it reports arrival or the wait runs out.
#include "palloke/rotator/antenna_turning.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/cp437.h"
#include "common/number_format.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/steered_rotator.h"
#include "platform/pc.h"

namespace {

constexpr int kMessageRow = 25;
constexpr int kMessageColumn = 14;
constexpr int kBlinkColumn = 50;  // where "odota" stands in the waiting text
constexpr long kDefaultTimeoutMs = 120000;

void WriteRow25(int column, const std::string& text) {
  GotoXY(column, kMessageRow);
  WritePrompt(text);
}

}  // namespace

long RotatorTimeoutMs() {
  const char* setting = std::getenv("PALLOKE_ROTATOR_TIMEOUT");
  if (!setting || !*setting) return kDefaultTimeoutMs;
  char* end = nullptr;
  const double seconds = std::strtod(setting, &end);
  if (*end != '\0' || !(seconds > 0) || seconds > 86400) return kDefaultTimeoutMs;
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

bool AntennaTurn::Start() {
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

  double azimuth = 0;
  if (!AzimuthWithinRange(rotator.Range(), State.RotatorBearing, azimuth) || !rotator.StartTurn(azimuth)) return false;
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
    End(timedOut);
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

// Esc gives up the wait, so a stuck rotator never holds the program for
// the whole time-out; it ends as the time-out does.
void AntennaTurn::GiveUp() {
  if (running_) End(true);
}

void AntennaTurn::Stop() {
  if (!running_) return;
  running_ = false;
  Rotator& rotator = SteeredRotator();
  rotator.Stop();
  double azimuth = 0;
  GotoXY(kMessageColumn, kMessageRow);
  if (rotator.Position(azimuth)) {
    // TRANSLATORS: exactly 38 cells: the bearing follows in 7 cells
    WritePrompt(Tr("Antennin ohjaus: pys\x84ytetty suuntaan  ") + FormatFixed(azimuth, 5, 1) + "  ");
  } else {
    // TRANSLATORS: exactly 45 cells
    WritePrompt(Tr("Antennin ohjaus: k\x84\x84nt\x94 pys\x84ytetty           "));
  }
}

void AntennaTurn::End(bool timedOut) {
  running_ = false;
  GotoXY(kMessageColumn, kMessageRow);
  ConWrite("\x07");
  WritePrompt(timedOut ? Tr("Time out -- Suuntaohjaus ei toimi !           ")
                       : Tr("Antennin ohjaus: Suuntaohjaus valmis          "));
}

bool TurnAntenna() {
  AntennaTurn turn;
  if (!turn.Start()) return false;
  while (turn.Running()) {
    if (DelayUnlessEscape(kTurnBlinkHalfMs)) turn.GiveUp();
    else turn.Poll();
  }
  return true;
}
