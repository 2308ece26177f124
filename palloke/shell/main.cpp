// PALLOKE: bearing, distance, path and sun for a target on a world map.
#include "common/translation.h"
#include "palloke/shell/startup.h"
#include "platform/pc.h"

int main(int argc, char** argv) {
  StartTranslations("palloke");
  StartPc("palloke");
  RunPalloke(argc, argv);
}
