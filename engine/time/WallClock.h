#pragma once
// engine/time/WallClock: the calendar clock, injectable.
//
// Everything that reads "now" as a date (stored moments, offline time, analytics stamps) goes
// through Clock(), so a test or the headless runner can say "the game was closed for five hours"
// by advancing a ManualWallClock. The frame clock (per-frame deltas) is a separate thing.
#include <cstdint>

namespace engine {

// A moment as the device shows it: local calendar fields plus the offset from UTC.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int microsecond = 0;
  int offsetMinutes = 0;  // local = UTC + offset
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t UtcMicros() const = 0;
  // The local offset in force at the given UTC moment (it changes with daylight saving).
  virtual int OffsetMinutesAt(int64_t utcMicros) const = 0;

  int64_t UtcMillis() const { return UtcMicros() / 1000; }
  LocalDateTime LocalNow() const;
};

// Converts between UTC microseconds and local calendar fields with a given offset.
LocalDateTime ToLocal(int64_t utcMicros, int offsetMinutes);
int64_t ToUtcMicros(const LocalDateTime& local);

class SystemWallClock final : public WallClock {
 public:
  int64_t UtcMicros() const override;
  int OffsetMinutesAt(int64_t utcMicros) const override;
};

// A clock that moves only when told to. Starts at the moment it is given.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(int64_t utcMicros = 1'767'225'600'000'000 /* 2026-01-01 UTC */,
                           int offsetMinutes = 0)
      : now_(utcMicros), offset_(offsetMinutes) {}
  int64_t UtcMicros() const override { return now_; }
  int OffsetMinutesAt(int64_t) const override { return offset_; }

  void SetUtcMicros(int64_t utcMicros) { now_ = utcMicros; }
  void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1e6); }
  void AdvanceMicros(int64_t micros) { now_ += micros; }
  void SetOffsetMinutes(int offsetMinutes) { offset_ = offsetMinutes; }

 private:
  int64_t now_;
  int offset_;
};

// The clock the game reads. Installing nullptr restores the system clock; the caller keeps
// ownership of an installed clock and must uninstall it before destroying it.
WallClock& Clock();
void SetClock(WallClock* clock);

}  // namespace engine
