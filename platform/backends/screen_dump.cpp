/*
 * Writes the PC screen state to disk: ScreenDumpText formats the text cells, attributes and bell
 * count, and WriteScreenDump stores that text and adds a picture while graphics is open.
 */
#include "platform/backends/screen_dump.h"

#include <cstdio>

#include "common/cp437.h"
#include "platform/pc_state.h"
#include "platform/backends/png_writer.h"

std::string ScreenDumpText() {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column)
      AppendUtf8(text, Cp437ToUnicode(Pc.Text.Chars[row][column]));
    text += '\n';
  }
  text += "--\n";
  static const char kHex[] = "0123456789ABCDEF";
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const uint8_t a = Pc.Text.Attributes[row][column];
      // Background digit first: attribute 0x1F is written as "1F".
      text += kHex[a >> 4];
      text += kHex[a & 15];
    }
    text += '\n';
  }
  text += "bell " + std::to_string(Pc.BellCount) + "\n";
  return text;
}

bool WriteScreenDump(const std::string& folder, const std::string& name) {
  const std::string base = (folder.empty() ? std::string(".") : folder) + "/" + name;
  FILE* out = std::fopen((base + ".txt").c_str(), "wb");
  if (!out) return false;
  const std::string text = ScreenDumpText();
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Closing comes first in the expression so that the file is closed even after a short write.
  ok = std::fclose(out) == 0 && ok;
  if (Pc.Graphics.Open) {
    RenderedScreen screen;
    // Graphics is open here, so RenderScreen ignores both flags.
    RenderScreen(screen, true, false);
    ok = WritePng(base + ".png", screen) && ok;
  }
  return ok;
}
