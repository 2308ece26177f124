// The lines of the antenna rotator card on the parallel-port registers, as
// the program drives them and as the card's stand-ins (platform/devices/)
// answer. The one table of them; the devices say only where they differ.
//
//   register  bit  dir    meaning                              pin
//   data      0-7  write  the card value, latched on the strobe  2-9
//   status     7   read   1: card ready                          11 BUSY, inverted by the port
//   status     4   read   1: antenna on the value latched        13 SELECT
//   status     3   read   0: switch on automatic, 1: manual      15 ERROR
//   status   0-2,6 read   1 while idle; bit 5 reads 0
//   control    3   write  1: channel 0 selected                  17 SELECT IN, inverted
//   control    0   write  a 0 -> 1 change strobes the data byte in  1 STROBE, inverted
//
// The program changes the control register read-modify-write, keeping the
// bits it does not own.
#pragma once
#include <cstdint>

constexpr uint8_t kCardStatusReady = 0x80;
constexpr uint8_t kCardStatusOnTarget = 0x10;
constexpr uint8_t kCardStatusManual = 0x08;
constexpr uint8_t kCardStatusIdleLines = 0x47;
constexpr uint8_t kCardControlChannel0 = 0x08;
constexpr uint8_t kCardControlStrobe = 0x01;
