/*
 * Paints the text screens shown before the start-up dialogs. The painters only draw: RunPalloke
 * reads the key after the hint screen, where S ends the program, and calls WaitForAnyKeyAt79 after
 * the title and second screens. Each painter clears the screen and places its own cursor, but the
 * text colour carries over from whatever ran before.
 */
#include "palloke/shell/start_screens.h"

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

// Ends the row, so an empty text leaves a blank row and the next write starts one row lower.
void Line(const char* text) { ConWriteLn(text); }

// Blanks in a field of `width`, then the text (the title screen's layout).
void PaddedText(int row, int blanks, const char* text) {
  // Text starts at column blanks + 1: 23 blanks put it at column 24. The row is not ended, so a
  // caller can write on after the text, as the version number does.
  GotoXY(1, row);
  ConWriteChar(' ', blanks);
  ConWrite(text);
}

void PauseMark() {
  TextColor(kLightMagenta);
  ConWriteChar(' ', 75);
  // With the 75 blanks the Finnish word fills 79 cells, one short of the 80-cell row, so on row 25
  // nothing wraps. The hex escape ends at L only because L is no hex digit; a letter A to F there
  // would be read into it.
  ConWrite(Tr("V\x8eLI"));
}

}  // namespace

void WaitForAnyKeyAt79() {
  GotoXY(79, 1);
  WaitForAnyKey();
}

// Sets no colour: the text comes out in the yellow RunPalloke chose before the call.
void ShowGridHelp() {
  ClrScr();
  GotoXY(1, 10);
  Line(Tr("Seuraava ohje koskee VGA-grafiikkaa tai vastaavaa k\x84ytt\x84v\x84\x84 mikroa"));
  Line("");
  Line(Tr("Jos haluat levys- ja pituusasteruudukon karttaan, k\x84ynnist\x84 ohjema"));
  Line(Tr("k\x84ytt\x84m\x84ll\x84 parametria r seuraavasati:"));
  Line("");
  Line(Tr("palloke r <ENTER>"));
  Line("");
  Line(Tr("Huomaa tyhj\x84 v\x84li sanan palloke j\x84lkeen ennen kirjainta r"));
}

void ShowHintScreen() {
  ClrScr();
  GotoXY(1, 8);
  TextColor(kYellow);
  Line(Tr("Jos mikrosi k\x84ytt\x84\x84 VGA-grafiikkaa tai vastaavaa, k\x84ynnist\x84 ohjelma"));
  Line(Tr("k\x84ytt\x84m\x84ll\x84 parametria ? seuraavasti:"));
  Line("");
  Line(Tr("palloke ? <ENTER>"));
  Line("");
  Line(Tr("Huomaa tyhj\x84 v\x84li sanan palloke j\x84lkeen ennen merkki\x84 ?"));
  Line("");
  Line("");
  TextColor(kLightCyan);
  Line(Tr("Keskeyt\x84 painamalla kirjainta S"));
  Line(Tr("Jatka painamalla jotain muuta n\x84pp\x84int\x84"));
  Line("");
  TextColor(kYellow);
}

void ShowTitleScreen() {
  TextColor(kYellow);
  ClrScr();
  GotoXY(34, 4);
  TextColor(kLightGreen);
  ConWrite(Tr("* PALLOKE *"));
  TextColor(kYellow);
  PaddedText(6, 23, Tr("Paikan m\x84\x84ritys maapallon kartalla"));
  TextColor(kLightGreen);
  // TRANSLATORS: at most 10 cells
  PaddedText(8, 30, Tr("Versio "));
  ConWriteInt(855);
  ConWrite(" ");
  // RunPalloke must have assigned VersionDate before this screen is drawn.
  ConWrite(State.VersionDate.c_str());
  TextColor(kYellow);
  GotoXY(16, 10);
  ConWrite(Tr("Toimiakseen ohjelma tarvitsee seuraavat tiedostot: "));
  GotoXY(9, 11);
  ConWrite("QTH.DTA  QRAC.DTA  QRAX.DTA  QRAU.DTA  CALLAND.DTA  KARPISTE.DTA");
  GotoXY(30, 12);
  ConWrite(Tr("EGAVGA.BGI tai CGA.BGI"));
  TextColor(kLightGreen);
  GotoXY(9, 14);
  ConWrite(Tr("Antennin automaattisuuntauksessa tarvitaan tiedosto  ANTACTRL.DTA"));
  TextColor(kYellow);
  GotoXY(10, 16);
  ConWrite(Tr("Useat satelliittien seurantaohjelmat k\x84ytt\x84v\x84t n\x84it\x84 tiedostoja"));
  TextColor(kLightBlue);
  GotoXY(20, 23);
  ConWrite(Tr("Linux-versio: PALLOKE-projekti, vapaa ohjelma (GPL-2.0+)"));
  GotoXY(1, 25);
  PauseMark();
}

void ShowSecondScreen() {
  TextColor(kYellow);
  ClrScr();
  GotoXY(1, 5);
  Line(Tr("T\x84m\x84n ohjelman selostus on PALLOKE.DOC"));
  Line("");
  Line(Tr("Ohjelman keskeytys painamalla F4"));
  Line("");
  // Rows 9 and 10 are joined from pieces: ConWrite stays on the row, and the colour changes in the
  // middle of row 10. With the longest first piece allowed, 24 cells, row 10 takes 24 + 3 + 12 +
  // 38 = 77 cells in Finnish.
  ConWrite(Tr("Tiedostojen  CALLAND.DTA ja QRAC.DTA pituus on "));
  ConWriteInt(855);
  ConWriteLn(Tr(" positiota,  tiedostojen"));
  // TRANSLATORS: at most 24 cells
  ConWrite(Tr("QRAM.DTA ja QRAX.DTA "));
  ConWriteInt(250, 3);
  ConWrite(Tr(" positiota. "));
  TextColor(kLightCyan);
  Line(Tr("Ennen  01.12.90  p\x84iv\x84ttyj\x84 tiedostoja"));
  Line(Tr("CALLAND.DTA ja QRAC.DTA  ei voi k\x84ytt\x84\x84 t\x84ll\x84 ohjelmalla."));
  TextColor(kYellow);
  Line("");
  Line(Tr("T\x84ll\x84 ohjelmalla voit suunnata antennit valitsemaasi kohteeseen, jos k\x84y-"));
  Line(Tr("t\x94ss\x84si on QQ8QQQ:n suunnittelema antennin ohjauskortti. Antennin ohjaus-"));
  Line(Tr("ta koskeva selostus KORTOHJE.DOC."));
  Line("");
  TextColor(kLightRed);
  Line(Tr("Kytke antennin automaattiohjaus vasta sitten, kun ohjelma sit\x84 pyyt\x84\x84."));
  Line("");
  TextColor(kYellow);
  Line(Tr("Ohjauskortin saama h\x84iri\x94j\x84nnite (pulssi) voi aiheuttaa virheit\x84 ohjauskor-"));
  Line(Tr("tin toiminnasssa. Tarkista maadoitukset.  Maata tarvittaessa kortin liit\x84n-"));
  Line(Tr("n\x84t h\x84iri\x94j\x84nnitteen poistavilla kondensaattoreilla."));
  // Lands on row 22, right under the 17 rows begun at row 5; a row added above moves it down.
  PauseMark();
}
