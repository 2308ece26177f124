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
  TextColor(13);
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
  TextColor(14);
  Line("Jos mikrosi käyttää VGA-grafiikkaa tai vastaavaa, käynnistä ohjelma");
  Line("käyttämällä parametria ? seuraavasti:");
  Line("");
  Line("palloke ? <ENTER>");
  Line("");
  Line("Huomaa tyhjä väli sanan palloke jälkeen ennen merkkiä ?");
  Line("");
  Line("");
  TextColor(11);
  Line("Keskeytä painamalla kirjainta S");
  Line("Jatka painamalla jotain muuta näppäintä");
  Line("");
  TextColor(14);
}

void ShowTitleScreen() {
  TextColor(14);
  ClrScr();
  GotoXY(34, 4);
  TextColor(10);
  ConWrite("* PALLOKE *");
  TextColor(14);
  PaddedText(6, 23, "Paikan määritys maapallon kartalla");
  TextColor(10);
  PaddedText(8, 30, "Versio ");
  ConWriteInt(855);
  ConWrite(" ");
  ConWrite(State.VersionDate.c_str());
  TextColor(14);
  GotoXY(16, 10);
  ConWrite("Toimiakseen ohjelma tarvitsee seuraavat tiedostot: ");
  GotoXY(9, 11);
  ConWrite("QTH.DTA  QRAC.DTA  QRAX.DTA  QRAU.DTA  CALLAND.DTA  KARPISTE.DTA");
  GotoXY(30, 12);
  ConWrite("EGAVGA.BGI tai CGA.BGI");
  TextColor(10);
  GotoXY(9, 14);
  ConWrite("Antennin automaattisuuntauksessa tarvitaan tiedosto  ANTACTRL.DTA");
  TextColor(14);
  GotoXY(10, 16);
  ConWrite(Cp437("Useat satelliittien seurantaohjelmat käyttävät näitä tiedostoja"));
  TextColor(9);
  GotoXY(20, 23);
  ConWrite(Cp437("Linux-versio: PALLOKE-projekti, vapaa ohjelma (GPL-2.0+)"));
  GotoXY(1, 25);
  PauseMark();
}

void ShowSecondScreen() {
  TextColor(14);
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
  TextColor(11);
  Line("Ennen  01.12.90  päivättyjä tiedostoja");
  Line("CALLAND.DTA ja QRAC.DTA  ei voi käyttää tällä ohjelmalla.");
  TextColor(14);
  Line("");
  Line("Tällä ohjelmalla voit suunnata antennit valitsemaasi kohteeseen, jos käy-");
  Line("tössäsi on QQ8QQQ:n suunnittelema antennin ohjauskortti. Antennin ohjaus-");
  Line("ta koskeva selostus KORTOHJE.DOC.");
  Line("");
  TextColor(12);
  Line("Kytke antennin automaattiohjaus vasta sitten, kun ohjelma sitä pyytää.");
  Line("");
  TextColor(14);
  Line("Ohjauskortin saama häiriöjännite (pulssi) voi aiheuttaa virheitä ohjauskor-");
  Line("tin toiminnasssa. Tarkista maadoitukset.  Maata tarvittaessa kortin liitän-");
  Line("nät häiriöjännitteen poistavilla kondensaattoreilla.");
  PauseMark();
}
