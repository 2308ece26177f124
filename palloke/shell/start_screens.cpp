#include "palloke/shell/start_screens.h"

#include "common/cp437.h"
#include "palloke/program_state.h"
#include "palloke/shell/prompt.h"
#include "platform/pc.h"

namespace {

void Line(const char* utf8) { ConWriteLn(Cp437(utf8)); }

// Blanks in a field of `width`, then the text (the title screen's layout).
void PaddedText(int row, int blanks, const char* utf8) {
  GotoXY(1, row);
  ConWriteChar(' ', blanks);
  ConWrite(Cp437(utf8));
}

void PauseMark() {
  TextColor(kLightMagenta);
  ConWriteChar(' ', 75);
  ConWrite(Cp437("VÄLI"));
}

}  // namespace

void WaitForAnyKeyAt79() {
  GotoXY(79, 1);
  WaitForAnyKey();
}

void ShowGridHelp() {
  ClrScr();
  GotoXY(1, 10);
  Line("Seuraava ohje koskee VGA-grafiikkaa tai vastaavaa käyttävää mikroa");
  Line("");
  Line("Jos haluat levys- ja pituusasteruudukon karttaan, käynnistä ohjema");
  Line("käyttämällä parametria r seuraavasati:");
  Line("");
  Line("palloke r <ENTER>");
  Line("");
  Line("Huomaa tyhjä väli sanan palloke jälkeen ennen kirjainta r");
}

void ShowHintScreen() {
  ClrScr();
  GotoXY(1, 8);
  TextColor(kYellow);
  Line("Jos mikrosi käyttää VGA-grafiikkaa tai vastaavaa, käynnistä ohjelma");
  Line("käyttämällä parametria ? seuraavasti:");
  Line("");
  Line("palloke ? <ENTER>");
  Line("");
  Line("Huomaa tyhjä väli sanan palloke jälkeen ennen merkkiä ?");
  Line("");
  Line("");
  TextColor(kLightCyan);
  Line("Keskeytä painamalla kirjainta S");
  Line("Jatka painamalla jotain muuta näppäintä");
  Line("");
  TextColor(kYellow);
}

void ShowTitleScreen() {
  TextColor(kYellow);
  ClrScr();
  GotoXY(34, 4);
  TextColor(kLightGreen);
  ConWrite("* PALLOKE *");
  TextColor(kYellow);
  PaddedText(6, 23, "Paikan määritys maapallon kartalla");
  TextColor(kLightGreen);
  PaddedText(8, 30, "Versio ");
  ConWriteInt(855);
  ConWrite(" ");
  ConWrite(State.VersionDate.c_str());
  TextColor(kYellow);
  GotoXY(16, 10);
  ConWrite("Toimiakseen ohjelma tarvitsee seuraavat tiedostot: ");
  GotoXY(9, 11);
  ConWrite("QTH.DTA  QRAC.DTA  QRAX.DTA  QRAU.DTA  CALLAND.DTA  KARPISTE.DTA");
  GotoXY(30, 12);
  ConWrite("EGAVGA.BGI tai CGA.BGI");
  TextColor(kLightGreen);
  GotoXY(9, 14);
  ConWrite("Antennin automaattisuuntauksessa tarvitaan tiedosto  ANTACTRL.DTA");
  TextColor(kYellow);
  GotoXY(10, 16);
  ConWrite(Cp437("Useat satelliittien seurantaohjelmat käyttävät näitä tiedostoja"));
  TextColor(kLightBlue);
  GotoXY(20, 23);
  ConWrite(Cp437("Linux-versio: PALLOKE-projekti, vapaa ohjelma (GPL-2.0+)"));
  GotoXY(1, 25);
  PauseMark();
}

void ShowSecondScreen() {
  TextColor(kYellow);
  ClrScr();
  GotoXY(1, 5);
  Line("Tämän ohjelman selostus on PALLOKE.DOC");
  Line("");
  Line("Ohjelman keskeytys painamalla F4");
  Line("");
  ConWrite(Cp437("Tiedostojen  CALLAND.DTA ja QRAC.DTA pituus on "));
  ConWriteInt(855);
  ConWriteLn(Cp437(" positiota,  tiedostojen"));
  ConWrite("QRAM.DTA ja QRAX.DTA ");
  ConWriteInt(250, 3);
  ConWrite(" positiota. ");
  TextColor(kLightCyan);
  Line("Ennen  01.12.90  päivättyjä tiedostoja");
  Line("CALLAND.DTA ja QRAC.DTA  ei voi käyttää tällä ohjelmalla.");
  TextColor(kYellow);
  Line("");
  Line("Tällä ohjelmalla voit suunnata antennit valitsemaasi kohteeseen, jos käy-");
  Line("tössäsi on QQ8QQQ:n suunnittelema antennin ohjauskortti. Antennin ohjaus-");
  Line("ta koskeva selostus KORTOHJE.DOC.");
  Line("");
  TextColor(kLightRed);
  Line("Kytke antennin automaattiohjaus vasta sitten, kun ohjelma sitä pyytää.");
  Line("");
  TextColor(kYellow);
  Line("Ohjauskortin saama häiriöjännite (pulssi) voi aiheuttaa virheitä ohjauskor-");
  Line("tin toiminnasssa. Tarkista maadoitukset.  Maata tarvittaessa kortin liitän-");
  Line("nät häiriöjännitteen poistavilla kondensaattoreilla.");
  PauseMark();
}
