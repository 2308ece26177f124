// What a PC keyboard gives for today's keys: scan codes of the USB key
// positions (SDL scancodes are USB usage codes), function keys with Shift,
// Ctrl or Alt, and typed text in CP437. Shared by the window and terminal
// backends.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

enum class KeyModifier { None, Shift, Ctrl, Alt };

// USB usage codes of the keys the backends treat specially.
constexpr int kUsbA = 4, kUsbZ = 29, kUsbF1 = 58, kUsbF12 = 69, kUsbInsert = 73, kUsbUp = 82,
              kUsbKeypad1 = 89, kUsbKeypad5 = 93, kUsbKeypadPeriod = 99;

// PC scan code (set 1) of the key at USB position `usbCode`; 0 when a PC
// keyboard has no such key.
int PcScanOfUsb(int usbCode);
// The scan code a PC gives after the 0 for function key F`number` (1-12)
// with `modifier` held; 0 for other numbers.
int FunctionKeyScan(int number, KeyModifier modifier);
// Appends the CP437 codes of typed text (UTF-8) to `queue`; characters CP437
// lacks are dropped. Returns how many codes were appended.
int AppendTypedText(const std::string& utf8, std::deque<uint8_t>& queue);
// Appends an extended key: 0, then the scan code.
void AppendExtendedKey(int scanCode, std::deque<uint8_t>& queue);
