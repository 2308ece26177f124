// The rotator set-up dialog on the text screen.
#include "palloke/rotator/rotator_setup.h"

#include <string>

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/dialog/prompt.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "palloke/rotator/rotator_card.h"
#include "palloke/rotator/steered_rotator.h"
#include "platform/pc.h"

namespace {

// Where a port backend's own complaint (device missing, daemon silent) is
// shown, below the dialog's lines.
constexpr int kPortMessageRow = 22;

void WaitForAnyKeyAt79Row24() {
  GotoXY(79, 24);
  ReadUpperKey();
}

void ChoosePort() {
  GotoXY(5, 10);
  ClrEol();
  TextColor(kLightGreen);
  ConWriteLn(Tr("Antennien ohjauskortit  voidaan kytke\x84 joko rinnakkaisliit\x84nt\x84\x84n Lpt1"));
  ConWriteLn(Tr("    tai Lpt2. Valitse liit\x84nt\x84."));
  TextColor(kYellow);
  do {
    GotoXY(5, 13);
    ClrEol();
    ConWrite(Tr("Rinnakkaisliit\x84nt\x84 Lpt1 <1> tai Lpt2 <2> ? "));
    Steering.LptChoice = ReadReal();
  } while (Steering.LptChoice != 1 && Steering.LptChoice != 2);

  ClrScr();
  GotoXY(28, 10);
  TextColor(kLightGreen);
  ConWrite(Tr("Rinnakkaisliit\x84nt\x84 Lpt"));
  ConWriteReal(Steering.LptChoice, 1, 0);
  ConWriteLn();
  ConWriteLn();
  ConWriteLn(Tr("         Antennin suuntaus toimii, kun suunnanohjauskortti on kytketty"));
  ConWriteLn(Tr("                             automaattiohjaukselle"));

  const bool first = Steering.LptChoice == 1;
  Steering.DataPort = first ? 888 : 632;
  Steering.StatusPort = first ? 889 : 633;
  Steering.ControlPort = first ? 890 : 634;
}

// Shown again after each check: a device can fail during the check (a
// daemon that stops answering), or come back before a retry.
void ShowPortMessage() {
  const std::string message = SteeredRotator().Message();
  GotoXY(1, kPortMessageRow);
  ClrEol();
  if (message.empty()) return;
  TextColor(kLightRed);
  ConWrite(message.substr(0, 79));
  TextColor(kYellow);
}

// One card check; true when the card answered in automatic mode.
bool CheckCard() {
  State.RotatorEnabled = true;
  Steering.CheckPending = true;
  Steering.Mode = RotatorModeKind::kUnconfirmed;
  GotoXY(8, 15);
  ClrEol();
  TextColor(kLightCyan);
  ConWriteLn(Tr("Jos k\x84yt\x84t antennin ohjausta, kytke se NYT automaattiohjaukselle !"));
  GotoXY(20, 17);
  ClrEol();
  TextColor(kYellow);
  ConWrite(Tr("  Kun valmista, paina jotain n\x84pp\x84int\x84"));
  WaitForAnyKeyAt79Row24();
  GotoXY(20, 17);
  ClrEol();
  ConWriteLn(Tr("Antennin ohjaustila tarkistetaan.  QRX..."));
  TurnAntenna();
  ShowPortMessage();
  GotoXY(20, 17);
  ClrEol();
  if (Steering.Mode == RotatorModeKind::kAutomatic) {
    ConWriteLn(Tr(" Automaattinen suunnan ohjaus on k\x84yt\x94ss\x84"));
    WaitForAnyKeyAt79Row24();
    return true;
  }
  ConWriteLn(Tr(" Automaattinen suunnan ohjaus EI k\x84yt\x94ss\x84"));
  State.RotatorEnabled = false;
  return false;
}

}  // namespace

void SetUpRotator() {
  ClrScr();
  State.RotatorEnabled = AskYesNo(TrContext("Antennien ohjaus  k/e ? ", "KE"), [] {
    GotoXY(25, 10);
    ClrEol();
    ConWrite(Tr("Antennien ohjaus  k/e ? "));
  });
  ClrScr();
  if (!State.RotatorEnabled) return;

  // Only the card needs its calibration. With a card on both ports it is
  // read first, as always; with a direct rotator (rotctld) on either, once
  // the port is known, and not at all for the direct one.
  const bool calibrationAfterChoice = AnyPortHasDirectRotator();
  if (!calibrationAfterChoice) LoadRotatorCalibration();
  ChoosePort();
  if (calibrationAfterChoice && SteeredRotatorIsCard()) ReadRotatorCalibrationOrExit();
  TextColor(kYellow);
  ShowPortMessage();
  while (!CheckCard()) {
    const bool again = AskYesNo(TrContext("Uusi yritys k/e ? ", "KE"), [] {
      GotoXY(31, 19);
      ClrEol();
      TextColor(kLightCyan);
      ConWrite(Tr("Uusi yritys k/e ? "));
    });
    GotoXY(31, 19);
    ClrEol();
    TextColor(kYellow);
    if (!again) break;
  }
  ClrScr();
}
