// The start screens, cell by cell against their layout table.
#include <gtest/gtest.h>

#include "palloke/program_state.h"
#include "palloke/shell/start_screens.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"
#include "tests/support/headless_fixture.h"

namespace {
// One run of text and the cell it starts in. Rows and columns count from 1; colour is a foreground
// value from 0 to 15.
struct PlacedText {
  int row, column, colour;
  const char* text;
};

// TextAt and AttributeAt take the column before the row, the reverse of the order in PlacedText.
void ExpectPlaced(const PlacedText& p) {
  const std::string expected = p.text;
  // Length in screen cells: count UTF-8 lead bytes.
  int cells = 0;
  // A continuation byte has the bits 10xxxxxx, so the mask leaves 0x80 and it is not counted. VÄLI
  // is five bytes but four cells; with the byte length, TextAt would be asked for one cell too
  // many.
  for (unsigned char c : expected) cells += (c & 0xC0) != 0x80;
  EXPECT_EQ(expected, TextAt(p.column, p.row, cells)) << "row " << p.row;
  for (int i = 0; i < cells; ++i)
    EXPECT_EQ(p.colour, AttributeAt(p.column + i, p.row) & 0x0F) << "row " << p.row << " col " << p.column + i;
  // The blank on the left catches text that starts too early; column 1 has no left neighbour. On
  // row 10 of the second screen the first text ends with a blank in column 36, so the second can
  // start at 37.
  if (p.column > 1) {
    EXPECT_EQ(" ", TextAt(p.column - 1, p.row, 1)) << "row " << p.row;
  }
}
}  // namespace

TEST(StartScreens, TitleScreenTable) {
  ResetHeadlessPc();
  // Set before the drawing, because row 8 of the title screen prints this date.
  State.VersionDate.Assign("03.11.93");
  ShowTitleScreen();
  const PlacedText table[] = {
      {4, 34, 10, "* PALLOKE *"},
      {6, 24, 14, "Paikan määritys maapallon kartalla"},
      {8, 31, 10, "Versio 855 03.11.93"},
      {10, 16, 14, "Toimiakseen ohjelma tarvitsee seuraavat tiedostot: "},
      {11, 9, 14, "QTH.DTA  QRAC.DTA  QRAX.DTA  QRAU.DTA  CALLAND.DTA  KARPISTE.DTA"},
      {12, 30, 14, "EGAVGA.BGI tai CGA.BGI"},
      {14, 9, 10, "Antennin automaattisuuntauksessa tarvitaan tiedosto  ANTACTRL.DTA"},
      {16, 10, 14, "Useat satelliittien seurantaohjelmat käyttävät näitä tiedostoja"},
      {25, 76, 13, "VÄLI"},
  };
  for (const auto& p : table) ExpectPlaced(p);
  // The blanks written in a field carry the colour of their text.
  EXPECT_EQ(0x0A, AttributeAt(1, 8));
  EXPECT_EQ(0x0D, AttributeAt(1, 25));
  // Row 23 is checked for its colour and for not being blank, so its wording is not fixed here.
  EXPECT_EQ(0x09, AttributeAt(20, 23));
  EXPECT_NE(std::string(80, ' '), RowText(23));  // the credit line
  // These 15 rows, the nine in the table and row 23 make up the 25 rows of the screen, so stray
  // text on an empty row is found.
  for (int row : {1, 2, 3, 5, 7, 9, 13, 15, 17, 18, 19, 20, 21, 22, 24})
    EXPECT_EQ(std::string(80, ' '), RowText(row)) << row;
  EXPECT_EQ(80, WhereX());  // VÄLI ends at column 79 without a line end
}

TEST(StartScreens, SecondScreenRowsAndColours) {
  ResetHeadlessPc();
  ShowSecondScreen();
  const PlacedText table[] = {
      {5, 1, 14, "Tämän ohjelman selostus on PALLOKE.DOC"},
      {7, 1, 14, "Ohjelman keskeytys painamalla F4"},
      {9, 1, 14, "Tiedostojen  CALLAND.DTA ja QRAC.DTA pituus on 855 positiota,  tiedostojen"},
      {10, 1, 14, "QRAM.DTA ja QRAX.DTA 250 positiota. "},
      {10, 37, 11, "Ennen  01.12.90  päivättyjä tiedostoja"},
      {11, 1, 11, "CALLAND.DTA ja QRAC.DTA  ei voi käyttää tällä ohjelmalla."},
      {13, 1, 14, "Tällä ohjelmalla voit suunnata antennit valitsemaasi kohteeseen, jos käy-"},
      {15, 1, 14, "ta koskeva selostus KORTOHJE.DOC."},
      {17, 1, 12, "Kytke antennin automaattiohjaus vasta sitten, kun ohjelma sitä pyytää."},
      {19, 1, 14, "Ohjauskortin saama häiriöjännite (pulssi) voi aiheuttaa virheitä ohjauskor-"},
      {21, 1, 14, "nät häiriöjännitteen poistavilla kondensaattoreilla."},
      {22, 76, 13, "VÄLI"},
  };
  for (const auto& p : table) ExpectPlaced(p);
}

TEST(StartScreens, HintAndGridHelpTexts) {
  ResetHeadlessPc();
  TextColor(14);
  ShowHintScreen();
  ExpectPlaced({8, 1, 14, "Jos mikrosi käyttää VGA-grafiikkaa tai vastaavaa, käynnistä ohjelma"});
  ExpectPlaced({11, 1, 14, "palloke ? <ENTER>"});
  ExpectPlaced({13, 1, 14, "Huomaa tyhjä väli sanan palloke jälkeen ennen merkkiä ?"});
  ExpectPlaced({16, 1, 11, "Keskeytä painamalla kirjainta S"});
  ExpectPlaced({17, 1, 11, "Jatka painamalla jotain muuta näppäintä"});
  // Rows 16 and 17 were printed in colour 11, so this shows that 14 is in force again afterwards.
  EXPECT_EQ(14, CurrentTextAttribute() & 15);

  // The hint screen wrote on row 11, which must be blank after the grid help, so the screen is
  // cleared in between.
  ResetHeadlessPc();
  TextColor(14);
  ShowGridHelp();
  ExpectPlaced({10, 1, 14, "Seuraava ohje koskee VGA-grafiikkaa tai vastaavaa käyttävää mikroa"});
  ExpectPlaced({12, 1, 14, "Jos haluat levys- ja pituusasteruudukon karttaan, käynnistä ohjema"});
  ExpectPlaced({13, 1, 14, "käyttämällä parametria r seuraavasati:"});
  ExpectPlaced({15, 1, 14, "palloke r <ENTER>"});
  ExpectPlaced({17, 1, 14, "Huomaa tyhjä väli sanan palloke jälkeen ennen kirjainta r"});
  EXPECT_EQ(std::string(80, ' '), RowText(11));
}

TEST(StartScreens, ConstantsAndPromptRows) {
  SetConstants();
  EXPECT_DOUBLE_EQ(57.295779513079, State.DegreesPerRadian);
  EXPECT_NEAR(0.0125663706143655, State.SweepStart, 1e-15);
  // Other tests read the date prompts at PromptRow1 and the sun lines at PromptRow3, so they
  // depend on these values.
  EXPECT_EQ(10, State.PromptRow1);
  EXPECT_EQ(14, State.PromptRow3);
}
