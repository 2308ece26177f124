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
constexpr int kBlinkColumn = 50;
constexpr size_t kMessageWidth =
    46;  // the turning messages fill this much of row 25  // where "odota" stands in the waiting text
constexpr long kDefaultTimeoutMs = 120000;
// Each pass of the waiting display shows "odota" for this long, then blanks
// it for as long: it blinks, and the card is asked a few times a second.
constexpr int kBlinkHalfMs = 200;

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

bool TurnAntenna() {
  Rotator& rotator = SteeredRotator();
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

  if (!StartTurnToBearing(rotator, State.RotatorBearing)) return false;

  // TRANSLATORS: exactly 45 cells: the word in cells 37-41 blinks (8 cells from cell 37 are blanked)
  const std::string waiting = Tr("Antennin ohjaus: Suunta muuttuu ... odota    ");
  const std::string blanks(8, ' ');
  const long timeoutMs = RotatorTimeoutMs();
  const uint64_t startMs = ClockMs();
  bool timedOut = false;
  bool givenUp = false;
  for (;;) {
    WriteRow25(kMessageColumn, waiting);
    // Esc stops the antenna, so a stuck or wrong turn never holds the
    // program for the whole time-out.
    givenUp = DelayUnlessEscape(kBlinkHalfMs);
    WriteRow25(kBlinkColumn, blanks);
    givenUp = givenUp || DelayUnlessEscape(kBlinkHalfMs);
    const TurnProgress progress = givenUp ? TurnProgress::kTurning : rotator.Progress();
    // A rotator that can no longer be reached will not arrive: the wait
    // ends at once as the time-out does, its reason on the set-up's row.
    timedOut = givenUp || progress == TurnProgress::kLost || ClockMs() - startMs >= static_cast<uint64_t>(timeoutMs);
    // The lost turn is forgotten: a daemon called again later is not sent
    // to a bearing the screen said was not reached.
    if (progress == TurnProgress::kLost) rotator.Stop();
    if (progress == TurnProgress::kArrived || timedOut) break;
    // Switched to manual while turning: the user steers now, so the wait
    // ends with the manual message instead of running into the time-out.
    if (rotator.Manual()) {
      CheckRotatorMode();
      return true;
    }
  }
  if (givenUp) {
    // Sent at once, before anything else is asked of the rotator.
    double stoppedAtDeg = 0;
    const bool known = StopTurn(rotator, stoppedAtDeg);
    GotoXY(kMessageColumn, kMessageRow);
    ConWrite("\x07");
    WritePrompt(StoppedMessage(known, stoppedAtDeg));
    return true;
  }
  GotoXY(kMessageColumn, kMessageRow);
  ConWrite("\x07");
  WritePrompt(timedOut ? Tr("Time out -- Suuntaohjaus ei toimi !           ")
                       : Tr("Antennin ohjaus: Suuntaohjaus valmis          "));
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
