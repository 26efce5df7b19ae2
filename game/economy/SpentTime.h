#pragma once
// SpentTime: stopwatches whose start is a moment kept in the store, so they keep running while
// the game is closed (offline earnings, upgrade cooldowns, the island tickers).
//
// Durations are seconds as double. Elapsed time is taken between instants, so a change of the
// local offset (daylight saving, travel) does not add or remove an hour; it is negative when
// the device clock was set back, and callers decide what that means for them.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

class SpentTime {
 public:
  // Time since the stored moment, restarting the stopwatch; a missing key starts it and gives 0.
  static double GetSpentTime(std::string_view key);
  // Time since the stored moment without restarting; 0 for a missing key.
  static double ReadSpentTime(std::string_view key);
  static void Reset(std::string_view key);
  static void Delete(std::string_view key);

  // The stored text of a moment, local time with its offset:
  // "2026-01-01T09:30:00.1234560+02:00". The clock counts microseconds, so the seventh
  // fractional digit is always 0.
  static std::string FormatMoment(const engine::LocalDateTime& moment);
  static void AppendMoment(std::string& out, const engine::LocalDateTime& moment);
  // Reads that text back exactly; throws std::invalid_argument on any other text, which ends
  // the operation that read it.
  static engine::LocalDateTime ParseMoment(std::string_view text);
  // Every stored moment is read here, as UTC microseconds. Text that is not a moment (or a
  // missing key) is reported and restamped with now, so the caller's countdown or stopwatch
  // runs again instead of failing on every read; a moment more than `maxAheadSeconds` ahead of
  // the clock (a clock that was wrong when it was stamped, an edited save) counts as now too.
  static std::int64_t StoredUtcMicros(std::string_view key,
                                      double maxAheadSeconds = kAnyTimeAhead);
  // Stopwatches take a moment ahead as a clock set back, which their callers handle.
  static constexpr double kAnyTimeAhead = std::numeric_limits<double>::infinity();
};
