#include "palloke/dialog/fatal_exit.h"

#include <string>

#include "common/cp437.h"
#include "common/translation.h"
#include "palloke/program_state.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

// A file or screen exit: on a cleared screen the bell and the message in
// light red at column 10 of row 12, an optional advice line in yellow on
// row 14, then the cursor at (1, 24).
struct ExitScreen {
  std::string Message;        // CP437, after the bell
  std::string Advice;         // CP437; empty for none
  int AdviceColumn;
  // Written with the one-character output: the cells keep the colour the
  // screen was cleared in, as the place-file messages always were.
  bool MessageAsPrompt;
};

[[noreturn]] void ShowExitScreen(const ExitScreen& screen) {
  ClrScr();
  GotoXY(10, 12);
  TextColor(kLightRed);
  const std::string message = "\x07" + screen.Message;
  if (screen.MessageAsPrompt) WritePrompt(message);
  else ConWrite(message);
  TextColor(kYellow);
  if (!screen.Advice.empty()) {
    GotoXY(screen.AdviceColumn, 14);
    ConWrite(screen.Advice);
  }
  GotoXY(1, 24);
  ExitProgram(0);
}

// The adapter exit's lines, written from the cursor where the adapter
// report would have stood.
const char* const kUnusableAdapterLines[] = {
    TrNoop("Ohjelma ei ole pystynyt tunnistamaan mikrosi grafiikkaa."),
    "",
    TrNoop("    T\x84m\x84 ohjelma ei valitettavasti toimi  nyt k\x84ytt\x84m\x84ll\x84si mikrolla."),
    "",
    TrNoop("    Ohjelma RATAMIKO todenn\x84k\x94isesti toimii. K\x84yt\x84 sen lis\x84n\x84 apuoh-"),
    TrNoop("    jelmaa SIMCGA.EXE, jos mikron grafiikka on HERCULES"),
};

}  // namespace

void MissingFileExit() {
  ShowExitScreen({std::string(Tr("Tiedosto ")) + State.MissingFileName.c_str() + Tr(" puuttuu tai on virheellinen"),
                  // TRANSLATORS: at most 40 cells
                  std::string(Tr("         K\x84yt\x84 ohjelmaa ")) + State.MissingFileAdvice.c_str(), 1, false});
}

void PlaceFileMissingExit(const char* fileName) {
  ShowExitScreen({std::string(Tr("Tiedosto ")) + fileName +
                      // TRANSLATORS: at most 30 cells (the message is alone on its row)
                      Tr(" puuttuu"),
                  "", 0, true});
}

void MapFileMissingExit() {
  ShowExitScreen({Tr("Karttatiedosto KARPISTE.DTA puuttuu"), "", 0, false});
}

void GraphicsUnavailableExit() {
  ShowExitScreen({Tr("Grafiikkan\x84ytt\x94\x84 ei voitu avata, joten karttaa ei voi n\x84ytt\x84\x84."),
                  Tr("K\x84ynnist\x84 ohjelma ikkunaan (graafinen ty\x94p\x94yt\x84)."), 10, false});
}

void UnusableAdapterExit() {
  for (const char* line : kUnusableAdapterLines) ConWriteLn(Tr(line));
  GotoXY(79, 24);
  ExitProgram(0);
}
