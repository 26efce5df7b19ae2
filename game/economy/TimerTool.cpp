#include "game/economy/TimerTool.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/economy/SpentTime.h"

namespace TimerTools {

double TimerTool::getSpentTime(std::string_view key, int maxSeconds) {
  if (!engine::Store().HasKey(key)) resetTime(key);
  // A countdown never has more than its own length left.
  const std::int64_t start = SpentTime::StoredUtcMicros(key, std::max(maxSeconds, 0));
  const std::int64_t end = start + std::int64_t{maxSeconds} * 1'000'000;
  const double left = static_cast<double>(end - engine::Clock().UtcMicros()) / 1e6;
  // A clock set back leaves at most the whole countdown, never more.
  return std::clamp(left, 0.0, static_cast<double>(maxSeconds));
}

void TimerTool::resetTime(std::string_view key) {
  engine::LocalDateTime now = engine::Clock().LocalNow();
  now.microsecond = 0;
  engine::Store().SetString(key, SpentTime::FormatMoment(now));
}

}  // namespace TimerTools
