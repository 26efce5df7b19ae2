#include "game/idle/TimerTickerCustom.h"

#include "engine/core/Log.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/SpentTime.h"

#include <algorithm>
#include <stdexcept>

float TimerTickerCustom::GetDeltaTimeByKey() { return Lap(key); }

float TimerTickerCustom::GetDeltaTime() { return Lap(CrossSceneData::Current().worldName + key); }

float TimerTickerCustom::Lap(const std::string& stamp) {
  // A clock set back is no time spent: a negative lap would refill what it drains.
  return static_cast<float>(std::max(SpentTime::GetSpentTime(stamp), 0.0));
}
