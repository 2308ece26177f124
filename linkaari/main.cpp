// LINKAARI: where a bearing line crosses chosen latitudes on a paper map.
#include "linkaari/calculator_dialog.h"
#include "platform/pc.h"

int main() {
  StartPc("linkaari");
  RunCalculator();
  ExitProgram(0);
}
