#pragma once
// engine/store/UtcStamp: the clock's UTC moment as yyyymmddThhmmss, for the names of files kept
// beside the save (set aside, replaced), so that they sort by age.
#include <cstdio>
#include <string>

#include "engine/time/WallClock.h"

namespace engine {

inline std::string UtcStamp() {
  const LocalDateTime utc = ToLocal(Clock().UtcMicros(), 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", utc.year, utc.month, utc.day,
                utc.hour, utc.minute, utc.second);
  return text;
}

}  // namespace engine
