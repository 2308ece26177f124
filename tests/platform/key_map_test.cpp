#include <gtest/gtest.h>

#include <deque>

#include "platform/backends/key_map.h"
#include "platform/pc.h"

// SDL scancodes are USB usage codes; the PC codes are what a PC keyboard's
// BIOS gives after the 0 (or as the key's position for Alt+letter).
TEST(KeyMap, UsbPositionsToPcScanCodes) {
  struct Case {
    int Usb;
    int Scan;
  } cases[] = {
      {4, 30},  {26, 17}, {29, 44}, {16, 50},          // a w z m
      {30, 2},  {39, 11},                              // 1 0
      {40, 28}, {41, 1},  {42, 14}, {43, 15}, {44, 57},// Enter Esc Backspace Tab Space
      {58, kScanF1}, {67, kScanF10}, {68, 87}, {69, 88},
      {82, kScanUp}, {81, kScanDown}, {80, kScanLeft}, {79, kScanRight},
      {74, 71}, {77, 79}, {75, 73}, {78, 81}, {73, 82}, {76, 83},  // Home End PgUp PgDn Ins Del
      {96, kScanUp}, {90, kScanDown}, {92, kScanLeft}, {94, kScanRight}, {98, 82}, {99, 83},
      {100, 86}, {0, 0}, {101, 0}, {-1, 0}, {224, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Scan, PcScanOfUsb(c.Usb)) << "USB " << c.Usb;
}

TEST(KeyMap, FunctionKeysWithModifiers) {
  EXPECT_EQ(kScanF1, FunctionKeyScan(1, KeyModifier::None));
  EXPECT_EQ(kScanF4, FunctionKeyScan(4, KeyModifier::None));
  EXPECT_EQ(kScanF10, FunctionKeyScan(10, KeyModifier::None));
  EXPECT_EQ(84, FunctionKeyScan(1, KeyModifier::Shift));
  EXPECT_EQ(103, FunctionKeyScan(10, KeyModifier::Ctrl));
  EXPECT_EQ(107, FunctionKeyScan(4, KeyModifier::Alt));
  EXPECT_EQ(133, FunctionKeyScan(11, KeyModifier::None));
  EXPECT_EQ(134, FunctionKeyScan(12, KeyModifier::None));
  EXPECT_EQ(136, FunctionKeyScan(12, KeyModifier::Shift));
  EXPECT_EQ(139, FunctionKeyScan(11, KeyModifier::Alt));
  EXPECT_EQ(0, FunctionKeyScan(0, KeyModifier::None));
  EXPECT_EQ(0, FunctionKeyScan(13, KeyModifier::None));
}

TEST(KeyMap, TypedTextBecomesCp437Keys) {
  std::deque<uint8_t> queue;
  EXPECT_EQ(9, AppendTypedText("aäöÄÖåÅ1é", queue));
  const std::deque<uint8_t> expected = {'a', 0x84, 0x94, 0x8E, 0x99, 0x86, 0x8F, '1', 0x82};
  EXPECT_EQ(expected, queue);
  // Characters without a CP437 code, a NUL and broken UTF-8 give no key.
  queue.clear();
  EXPECT_EQ(1, AppendTypedText(std::string("€x\0", 5) + "\xC3", queue));
  EXPECT_EQ(std::deque<uint8_t>{'x'}, queue);
}

TEST(KeyMap, ExtendedKeyIsZeroThenScan) {
  std::deque<uint8_t> queue;
  AppendExtendedKey(kScanF4, queue);
  EXPECT_EQ((std::deque<uint8_t>{0, kScanF4}), queue);
}
