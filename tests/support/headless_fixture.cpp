/*
 * Runs the emulated PC inside the test process. The first reset starts the backend from
 * environment settings; later ones only clean the shared Pc state, which QueueKeys fills and the
 * reading functions report.
 */
#include "tests/support/headless_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "common/cp437.h"
#include "platform/backend.h"
#include "platform/backends/key_script.h"

void ResetHeadlessPc() {
  if (!ActiveBackend) {
    setenv("PC_DISPLAY", "headless", 1);
    unsetenv("PC_KEYS");
    setenv("PC_DUMP_DIR", "/tmp", 1);
    // A PC_CLOCK given from outside is kept.
    if (!std::getenv("PC_CLOCK")) setenv("PC_CLOCK", "2026-06-21T12:00:00", 1);
    StartPc("test");
  }
  if (Pc.Graphics.Open) CloseGraph();
  Pc.KeyQueue.clear();
  Pc.BellCount = 0;
  Pc.DetectedAdapter = Adapter::Vga;
  TextMode();
}

// Adds to the keys already queued. Wait and dump tokens are passed over, and a key may queue
// several codes.
void QueueKeys(const std::string& script) {
  std::string unknownToken;
  const auto tokens = ParseKeyScript(script, &unknownToken);
  EXPECT_EQ("", unknownToken) << "in the key script " << script;
  for (const auto& token : tokens)
    if (token.TokenKind == ScriptToken::Key)
      for (int i = 0; i < token.CodeCount; ++i) Pc.KeyQueue.push_back(token.Codes[i]);
}

// Stops at the right edge, so the text can be shorter than asked.
std::string TextAt(int column, int row, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c)
    AppendUtf8(out, Cp437ToUnicode(ScreenChar(c, row)));
  return out;
}

std::string RowText(int row) { return TextAt(1, row, kScreenColumns); }
int AttributeAt(int column, int row) { return ScreenAttribute(column, row); }
int BellCount() { return Pc.BellCount; }
unsigned long long VirtualMs() { return ClockMs(); }
