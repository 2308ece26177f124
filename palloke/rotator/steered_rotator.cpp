/*
 * Picks the steered rotator anew at each call from Steering.LptChoice, so a port chosen later
 * takes effect without any reset.
 */
#include "palloke/rotator/steered_rotator.h"

#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/rotator_card.h"

namespace {

int ChosenPort() { return Steering.LptChoice == 2 ? 2 : 1; }

}  // namespace

Rotator& SteeredRotator() {
  // Static cards keep returned references valid after the call; port 2 is cards[1].
  static CardRotator cards[2] = {CardRotator(1), CardRotator(2)};
  const int lpt = ChosenPort();
  if (Rotator* direct = DirectRotatorOnPort(lpt)) return *direct;
  return cards[lpt - 1];
}

bool SteeredRotatorIsCard() { return DirectRotatorOnPort(ChosenPort()) == nullptr; }

bool AnyPortHasDirectRotator() { return DirectRotatorOnPort(1) || DirectRotatorOnPort(2); }
