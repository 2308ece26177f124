// The time-zone offset of the PC clock, for questions the machine can answer.
#include <ctime>

#include "platform/pc.h"
#include "platform/pc_state.h"

int ClockUtcOffsetMinutes() {
  int year = 0, month = 0, day = 0, dayOfWeek = 0, hour = 0, minute = 0, second = 0, hundredths = 0;
  GetDate(year, month, day, dayOfWeek);
  GetTime(hour, minute, second, hundredths);
  std::tm local = ClockParts(year, month, day, hour, minute, second);
  std::tm asUtc = local;
  local.tm_isdst = -1;  // the zone's rules say whether summer time holds
  const std::time_t instant = std::mktime(&local);
  const std::time_t naive = timegm(&asUtc);
  if (instant == static_cast<std::time_t>(-1)) return 0;
  return static_cast<int>((naive - instant) / 60);
}
