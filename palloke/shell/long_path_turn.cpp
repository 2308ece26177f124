#include "palloke/shell/long_path_turn.h"

#include "common/translation.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/long_path_line.h"
#include "palloke/program_state.h"
#include "palloke/rotator/antenna_turning.h"

void ShowLongPath() {
  State.TargetHasBearing = State.Course.HasBearing();
  State.AntennaOnLongPath = false;
  ClearLongPathLine();
  if (State.TargetHasBearing) ShowLongPathLine();
}

std::string OtherPathLetter() {
  if (!State.RotatorEnabled || !State.TargetHasBearing) return "";
  // TRANSLATORS: the key that turns the antenna the long way round (the long path);
  // not one of the question's own letters
  return TrContext("  Toinen kohdepaikka  k/e ? ", "P");
}

std::string OtherPathHint(const std::string& letter) {
  if (letter.empty()) return "";
  // TRANSLATORS: at most 40 cells: after the question for another target, with the key before it
  return " (" + letter + Tr(" = pitk\x84 tie)");
}

void TurnToOtherPath() {
  const bool toLongPath = !State.AntennaOnLongPath;
  const double previousBearing = State.RotatorBearing;
  State.RotatorBearing = toLongPath ? State.Course.Long.BearingDeg : State.Course.BearingDeg;
  // Where nothing could be sent, the antenna stays where it was aimed.
  if (!TurnAntenna()) {
    State.RotatorBearing = previousBearing;
    return;
  }
  State.AntennaOnLongPath = toLongPath;
  ShowLongPathMark(toLongPath);
}

void ForgetLongPath() {
  State.TargetHasBearing = false;
  State.AntennaOnLongPath = false;
}
