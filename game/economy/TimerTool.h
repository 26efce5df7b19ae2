#pragma once
// TimerTool: countdowns whose start is kept in the store, for the scripted-level timers.
//
// The start is stored in SpentTime's moment text cut to whole seconds, so a countdown read at
// once has up to a second less than its length left. Durations are seconds as double.
#include <string_view>

namespace TimerTools {

class TimerTool {
 public:
  // Seconds left of a countdown of `maxSeconds` from the stored start, never below 0; a missing
  // key starts the countdown now.
  static double getSpentTime(std::string_view key, int maxSeconds);
  // Starts (or restarts) the countdown now.
  static void resetTime(std::string_view key);
};

}  // namespace TimerTools
