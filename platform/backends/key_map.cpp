#include "platform/backends/key_map.h"

#include "common/cp437.h"

namespace {

// PC scan codes by USB usage code 0..100 (0: no PC key). The keypad keys
// carry the codes of their cursor functions, which are the same.
constexpr uint8_t kUsbToPcScan[101] = {
    0,  0,  0,  0,                                            // 0-3: no key
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,       // a-m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,       // n-z
    2,  3,  4,  5,  6,  7,  8,  9,  10, 11,                   // 1-9, 0
    28, 1,  14, 15, 57,                                       // Enter Esc Backspace Tab Space
    12, 13, 26, 27, 43, 43, 39, 40, 41, 51, 52, 53,           // - = [ ] \ # ; ' ` , . /
    58,                                                       // Caps Lock
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88,           // F1-F12
    55, 70, 0,                                                // Print Screen, Scroll Lock, Pause
    82, 71, 73, 83, 79, 81,                                   // Ins Home PgUp Del End PgDn
    77, 75, 80, 72,                                           // Right Left Down Up
    69, 53, 55, 74, 78, 28,                                   // Num Lock, keypad / * - + Enter
    79, 80, 81, 75, 76, 77, 71, 72, 73, 82, 83,               // keypad 1-9, 0, .
    86,                                                       // the key left of Z (< >)
};

}  // namespace

int PcScanOfUsb(int usbCode) {
  if (usbCode < 0 || usbCode >= static_cast<int>(sizeof kUsbToPcScan)) return 0;
  return kUsbToPcScan[usbCode];
}

int FunctionKeyScan(int number, KeyModifier modifier) {
  const int shift = static_cast<int>(modifier);  // None, Shift, Ctrl, Alt in the PC's order
  if (number >= 1 && number <= 10) {
    constexpr int kFirst[4] = {59, 84, 94, 104};
    return kFirst[shift] + number - 1;
  }
  if (number == 11 || number == 12) return 133 + 2 * shift + (number - 11);
  return 0;
}

int AppendTypedText(const std::string& utf8, std::deque<uint8_t>& queue) {
  int count = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const int code = UnicodeToCp437(NextUtf8(utf8, pos));
    // 0 would read as the start of an extended key.
    if (code <= 0) continue;
    queue.push_back(static_cast<uint8_t>(code));
    ++count;
  }
  return count;
}

void AppendExtendedKey(int scanCode, std::deque<uint8_t>& queue) {
  queue.push_back(0);
  queue.push_back(static_cast<uint8_t>(scanCode));
}
