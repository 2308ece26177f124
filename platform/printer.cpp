// The line printer behind LPT1, chosen by PC_PRINTER: "none", "file:PATH"
// (lines appended in UTF-8). Other settings are refused with a message.
#include <cstdio>
#include <cstdlib>

#include "common/cp437.h"
#include "platform/pc.h"

namespace {

std::string Setting() {
  const char* value = std::getenv("PC_PRINTER");
  return value ? value : "lp";
}

std::string Message;

}  // namespace

bool PrinterWriteLine(const std::string& line) {
  const std::string setting = Setting();
  if (setting == "none") return true;
  if (setting.rfind("file:", 0) == 0) {
    const std::string path = setting.substr(5);
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
      Message = "Tulostus ei onnistu: tiedostoa " + path + " ei voi kirjoittaa";
      return false;
    }
    const std::string text = Cp437ToUtf8(line) + "\n";
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) {
      Message = "Tulostus ei onnistu: tiedoston " + path + " kirjoitus ep" "\x84" "onnistui";
      return false;
    }
    return true;
  }
  Message = "Tulostinta ei ole: PC_PRINTER=" + setting;
  return false;
}

bool PrinterFinish() { return Message.empty(); }
std::string PrinterMessage() { return Message; }
