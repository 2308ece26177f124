// LINKAARI: where a bearing line crosses chosen latitudes on a paper map.
#include "common/cp437.h"
#include "platform/pc.h"

int main() {
  StartPc("linkaari");
  TextColor(14);
  ClrScr();
  GotoXY(10, 12);
  ConWrite(Cp437("LINKAARI on vielä tekeillä."));
  GotoXY(1, 24);
  ExitProgram(0);
}
