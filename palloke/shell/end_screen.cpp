/*
 * Leaves graphics for the text screen, writes the farewell and ends the program.
 */
#include "palloke/shell/end_screen.h"

#include "common/translation.h"
#include "platform/pc.h"

void ShowEndScreen() {
  CloseGraph();
  TextMode();
  ClrScr();
  GotoXY(5, 12);
  ConWrite(Tr("K A T S E L L A A N    K A R T T A A   T A A S   U U D E S T A A N"));
  GotoXY(1, 24);
  ExitProgram(0);
}
