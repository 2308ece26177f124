// LINKAARI: where a bearing line crosses chosen latitudes on a paper map.
#include "common/translation.h"
#include "linkaari/calculator_dialog.h"
#include "platform/pc.h"

int main() {
  StartTranslations("palloke");  // one catalog for all the programs
  StartPc("linkaari");
  RunCalculator();
  ExitProgram(0);
}
