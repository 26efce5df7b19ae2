#pragma once
// TimerTickerCustom: a wall-clock stopwatch over a stored stamp, for timers that must keep
// running while the game is closed (the star-ball reset, the double-money time bank). Each
// reading gives the time since the previous one and restarts it.
#include "engine/core/Component.h"

#include <string>

class TimerTickerCustom : public engine::Behaviour<TimerTickerCustom> {
 public:
  std::string key;  // the stamp's key; every ticker needs its own

  // Seconds since the previous reading under `key` (0 the first time, and 0 when the clock was
  // set back), restarting the stopwatch. An unreadable stamp counts as none.
  float GetDeltaTimeByKey();
  // The same under the session's island name followed by `key`.
  float GetDeltaTime();
  float GetDeltaTimeMinutes() { return GetDeltaTime() / 60.0f; }

 private:
  static float Lap(const std::string& stamp);
};
