#include "palloke/shell/follow_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/follow/dx_follower.h"
#include "palloke/follow/follow_inputs.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/heading_line.h"
#include "palloke/map/long_path_line.h"
#include "palloke/map/map_markers.h"
#include "palloke/places/call_entity.h"
#include "palloke/places/country_search.h"
#include "palloke/program_state.h"
#include "palloke/rotator/antenna_aim.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/rotator/logger_ports.h"
#include "palloke/rotator/rotator_settings.h"
#include "palloke/rotator/steered_rotator.h"
#include "palloke/shell/long_path_turn.h"
#include "palloke/shell/main_loop.h"
#include "palloke/sun/clock.h"
#include "palloke/sun/sun_displays.h"
#include "palloke/sun/sun_overlay.h"
#include "palloke/sun/sun_reports.h"
#include "platform/network_input.h"
#include "platform/pc.h"

namespace {

// Row 24, under the station line: where the screen listens, whether it
// follows or holds, and its keys.
constexpr int kStatusRow = 24;
constexpr int kStatusColumn = 3;
constexpr int kKeysColumn = 42;
constexpr size_t kAddressRoom = 21;
// Row 1 after the result line: the mark of a position that is the
// entity's, not the DX's own grid.
constexpr int kEntityMarkColumn = 62;
// The longest sleep of the screen's wait: the real-time clock's tenth.
constexpr int kClockStepMs = 100;
// How soon a rotator that took no turn is asked again.
constexpr int kTurnRetryMs = 1000;
// The longest wait when nothing on the screen runs by the clock.
constexpr int kIdleWaitMs = 1000;
// The cells of a readout row (ClearReadoutRows blanks as many).
constexpr size_t kReadoutTextCells = 16;

// The DX counted and not yet shown (while held, the last one).
DxFollower& Follower() {
  static DxFollower follower;
  return follower;
}

// The time as the real-time display writes it: UTC of the PC clock.
std::string UtcClockText() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  GetTime(hour, minute, second, hundredths);
  const int utMinutes = ((hour * 60 + minute - State.UtcOffsetMinutes) % 1440 + 1440) % 1440;
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%02d", utMinutes / 60, utMinutes % 60, second);
  return text;
}

class FollowScreen {
 public:
  void Run();

 private:
  void ShowStatus();
  void ShowWaiting();
  void ShowDx(const FollowedDx& dx);
  void RemoveShownTarget();
  void ShowTimeFunction();
  void TurnToShownTarget();
  bool HandleKey();
  int NextWaitMs() const;
  void OpenLoggerInputs();
  void TakeLoggerRequests();
  void ActOnLogger(const LoggerRequest& request);
  void ShowLoggerHeading(LoggerKind from, double bearingDeg);
  void TurnForLogger(double bearingDeg, bool eitherEnd);
  void StopForLogger();
  bool HeadingNow(double& bearingDeg);

  FollowInputs inputs_;
  bool held_ = false;
  bool targetShown_ = false;
  bool longPath_ = false;  // P: the antenna goes the long way to every DX
  FollowedDx shown_;
  std::optional<FollowedDx> heldBack_;  // the last DX counted while held
  AntennaTurn turn_;
  bool turnWanted_ = false;  // the shown DX's turn could not start yet
  uint64_t nextTurnStepMs_ = 0;
  int shownSecond_ = -1;
};

void FollowScreen::ShowStatus() {
  const FollowInput& wsjtx = inputs_.All().front();
  std::string status = wsjtx.Name + " " + VisibleText(wsjtx.Address, kAddressRoom) + " ";
  if (wsjtx.Handle < 0) {
    // TRANSLATORS: at most 9 cells: the input could not be opened
    status += Tr("ei auki");
  } else if (held_) {
    // TRANSLATORS: at most 9 cells: H holds the target
    status += Tr("PIDETTY");
  } else {
    // TRANSLATORS: at most 9 cells: each new DX becomes the target
    status += Tr("seurataan");
  }
  GotoXY(kStatusColumn, kStatusRow);
  WritePrompt(status + std::string(kKeysColumn - kStatusColumn - std::min<int>(status.size(), 38), ' '));
  // TRANSLATORS: at most 20 cells; H holds the target and follows again
  std::string keys = Tr("Esc lopetus  H pito");
  if (State.RotatorEnabled) {
    // TRANSLATORS: at most 13 cells after the key, which is the long-path key of the other-target question
    keys += "  " + std::string(TrContext("  Toinen kohdepaikka  k/e ? ", "P")) + Tr(" pitk\x84 tie");
  }
  GotoXY(kKeysColumn, kStatusRow);
  WritePrompt(keys);
}

void FollowScreen::ShowWaiting() {
  ClearPromptRows231();
  const FollowInput& wsjtx = inputs_.All().front();
  if (wsjtx.Handle < 0) {
    WritePromptBuffered("\x07  " + wsjtx.Name + " " + VisibleText(wsjtx.Address, kAddressRoom) + ": " +
                        VisibleText(wsjtx.Problem, 45));
    // TRANSLATORS: at most 70 cells
    WritePromptAt(3, State.PromptRow2, Tr("Aseta WSJT-X:n UDP-palvelimeksi sama osoite ja portti (PALLOKE_WSJTX)"));
    return;
  }
  // TRANSLATORS: at most 50 cells; where it listens follows
  WritePromptBuffered(Tr("  Odotetaan WSJT-X:n tai JTDX:n DX-asemaa, ") + VisibleText(wsjtx.Address, kAddressRoom));
}

void FollowScreen::RemoveShownTarget() {
  if (!targetShown_) return;
  if (State.TargetMarkShown) ToggleTargetMark();
  EraseMapPath();
  EraseSunOverlay();
  targetShown_ = false;
}

void FollowScreen::ShowDx(const FollowedDx& dx) {
  RemoveShownTarget();
  // The DX takes over from a logger's heading.
  EraseHeadingLine();
  double latDeg = dx.Grid.LatDeg, lonDeg = dx.Grid.LonDeg;
  const CallEntity entity = EntityOfCall(dx.Call);
  const bool onEntity = !dx.Grid.Valid;
  State.CountryLine.Clear();
  State.QsoNote.Clear();
  if (entity.HasCountry) TakeCountryData(entity.Country);
  if (onEntity) {
    if (!entity.Found) {
      ClearPromptRows231();
      // TRANSLATORS: at most 60 cells; the call stands before it
      WritePromptBuffered("  " + dx.Call + Tr(": ei locatoria, eik\x84 maata kutsun perusteella"));
      shown_ = dx;
      return;
    }
    latDeg = entity.LatDeg;
    lonDeg = entity.LonDeg;
  }
  shown_ = dx;
  targetShown_ = true;
  State.TargetName.Assign(dx.Call.c_str(), dx.Call.size());
  State.PickOnMap = false;
  State.ChosenRecordIndex = 0;
  State.TargetRecordIndex = -1;
  State.Target = PositionAt(latDeg, NormalizeLongitude(lonDeg));
  ShowResults();
  if (onEntity) {
    GotoXY(kEntityMarkColumn, State.PromptRow1);
    // TRANSLATORS: at most 18 cells: the position is the country's, not the DX's own locator
    WritePrompt(Tr("* maan paikka"));
  }
  // Where the DX came from and when, unless the readout says it lies off the map.
  if (!TargetMarkOffMap()) WriteReadoutText(kReadoutNoteRow, (dx.Sender + " " + UtcClockText()).c_str());
  if (longPath_ && State.TargetHasBearing) {
    State.AntennaOnLongPath = true;
    ShowLongPathMark(true);
  }
  ShowTimeFunction();
  if (State.RotatorEnabled) TurnToShownTarget();
}

// The lines of the time function chosen for the pass, without a key.
void FollowScreen::ShowTimeFunction() {
  if (State.SteppedMode) {
    ShowSteppedInstant();
    return;
  }
  if (State.RealTimeMode) {
    ReadClockDate();
    ReadClockTime();
    ShowPositionLines();
    ClearPromptRow3();
    ShowRealTimeSun();
    shownSecond_ = State.ClockSecond;
    return;
  }
  ShowPositionLines();
  if (std::fabs(State.Target.LatDeg) <= 90) ShowSunEventsAtOnce();
}

void FollowScreen::TurnToShownTarget() {
  turnWanted_ = false;
  if (!targetShown_ || !State.TargetHasBearing) return;
  State.RotatorBearing = State.AntennaOnLongPath ? State.Course.Long.BearingDeg : State.Course.BearingDeg;
  // A turn under way is aimed anew. A rotator that takes no turn now (not
  // ready, on manual) is asked again a moment later: the antenna follows.
  turnWanted_ = !turn_.Start();
  nextTurnStepMs_ = ClockMs() + (turnWanted_ ? kTurnRetryMs : kTurnBlinkHalfMs);
}

// False at Esc.
bool FollowScreen::HandleKey() {
  const int key = ReadUpperKey();
  if (key == kKeyEsc) {
    turn_.Stop();
    return false;
  }
  if (key == 'H') {
    held_ = !held_;
    ShowStatus();
    if (!held_ && heldBack_) {
      if (!heldBack_->SameAs(shown_)) ShowDx(*heldBack_);
      heldBack_.reset();
    }
    return true;
  }
  const std::string longPathKey = TrContext("  Toinen kohdepaikka  k/e ? ", "P");
  if (State.RotatorEnabled && !longPathKey.empty() && key == static_cast<unsigned char>(longPathKey[0])) {
    longPath_ = !longPath_;
    if (targetShown_ && State.TargetHasBearing) {
      State.AntennaOnLongPath = longPath_;
      ShowLongPathMark(longPath_);
      TurnToShownTarget();
    }
  }
  return true;
}

int FollowScreen::NextWaitMs() const {
  const uint64_t now = ClockMs();
  int64_t wait = State.RealTimeMode && targetShown_ ? kClockStepMs : kIdleWaitMs;
  const int64_t due = Follower().MsUntilDue(now);
  if (due >= 0) wait = std::min(wait, due);
  if (turn_.Running() || turnWanted_) wait = std::min<int64_t>(wait, std::max<int64_t>(0, nextTurnStepMs_ - now));
  return static_cast<int>(wait);
}

// The loggers' rotor ports, open from the first follow screen to the end;
// what came while another screen showed is counted, not acted on.
void FollowScreen::OpenLoggerInputs() {
  OpenLoggerPorts();
  std::vector<LoggerRequest> away;
  TakeLoggerPackets(false, 0, away);
  std::string problems;
  for (const std::string& problem : LoggerPortProblems()) problems += (problems.empty() ? "" : "  ") + problem;
  if (!problems.empty()) WritePromptAt(3, State.PromptRow3, VisibleText(problems, kScreenColumns - 4));
}

// Where the antenna points as a bearing: the rotator's reading, else (the
// card) where it was last sent; nothing without steering.
bool FollowScreen::HeadingNow(double& bearingDeg) {
  if (!State.RotatorEnabled) return false;
  double azimuth = 0;
  bearingDeg = SteeredRotator().Position(azimuth) ? BearingOfAzimuth(azimuth) : State.RotatorBearing;
  return true;
}

void FollowScreen::TakeLoggerRequests() {
  double heading = 0;
  const bool known = HeadingNow(heading);
  std::vector<LoggerRequest> requests;
  TakeLoggerPackets(true, heading, requests);
  for (const LoggerRequest& request : requests) ActOnLogger(request);
  if (known && HeadingNow(heading)) SendLoggerHeading(heading, ClockMs());
}

void FollowScreen::ActOnLogger(const LoggerRequest& request) {
  const RotorRequest& asked = request.Request;
  double parkDeg = 0;
  switch (asked.Kind) {
    case RotorRequestKind::kTurn:
      ShowLoggerHeading(request.From, asked.BearingDeg);
      TurnForLogger(asked.BearingDeg, asked.Bidirectional);
      break;
    case RotorRequestKind::kStop: StopForLogger(); break;
    case RotorRequestKind::kPark:
      if (!ParkBearingSetting(parkDeg)) break;
      ShowLoggerHeading(request.From, parkDeg);
      TurnForLogger(parkDeg, false);
      break;
    case RotorRequestKind::kPositionQuery: break;  // answered by the port
  }
}

// The heading's great circle on the map and its line in the box.
void FollowScreen::ShowLoggerHeading(LoggerKind from, double bearingDeg) {
  DrawHeadingLine(bearingDeg);
  std::string line = LoggerBoxLine(from, bearingDeg);
  line.resize(kReadoutTextCells, ' ');
  WriteReadoutText(kReadoutNoteRow, line.c_str());
}

void FollowScreen::TurnForLogger(double bearingDeg, bool eitherEnd) {
  if (!State.RotatorEnabled) return;
  State.RotatorBearing = bearingDeg;
  if (turn_.Start(eitherEnd)) nextTurnStepMs_ = ClockMs() + kTurnBlinkHalfMs;
}

// A logger's stop stops the antenna also after the wait for it has ended
// (a turn that timed out may still be under way).
void FollowScreen::StopForLogger() {
  if (turn_.Running()) {
    turn_.Stop();
    return;
  }
  double stoppedAtDeg = 0;
  if (State.RotatorEnabled) StopTurn(SteeredRotator(), stoppedAtDeg);
}

void FollowScreen::Run() {
  FollowInput wsjtx;
  wsjtx.Name = "WSJT-X";
  wsjtx.Address = WsjtxListenAddress();
  wsjtx.Take = [](const std::string& bytes, uint64_t nowMs) { Follower().Take(bytes, nowMs); };
  wsjtx.TakeOversized = [] { Follower().TakeOversized(); };
  inputs_.Add(wsjtx);
  inputs_.OpenAll();
  ShowWaiting();
  ShowStatus();
  OpenLoggerInputs();
  for (;;) {
    const bool key = WaitForKeyOrDatagram(NextWaitMs(), LoggerPortDescriptors());
    inputs_.TakeWaiting(ClockMs());
    TakeLoggerRequests();
    if (key && !HandleKey()) break;
    while (const std::optional<FollowedDx> dx = Follower().TakeCounted(ClockMs())) {
      if (held_) heldBack_ = dx;
      else ShowDx(*dx);
    }
    if (turn_.Running() && ClockMs() >= nextTurnStepMs_) {
      turn_.Poll();
      nextTurnStepMs_ = ClockMs() + kTurnBlinkHalfMs;
    } else if (turnWanted_ && ClockMs() >= nextTurnStepMs_) {
      TurnToShownTarget();
    }
    if (State.RealTimeMode && targetShown_) ShowRealTimeClock(shownSecond_);
  }
  inputs_.CloseAll();
  EraseHeadingLine();
  EraseSunOverlay();
  GotoXY(kStatusColumn, kStatusRow);
  WritePrompt(std::string(kScreenColumns - kStatusColumn, ' '));
}

}  // namespace

std::string FollowEndReport() { return Follower().IgnoredReport(); }

void RunFollowScreen() {
  FollowScreen screen;
  screen.Run();
}
