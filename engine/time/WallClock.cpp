/*
 * Converts between UTC microseconds and local calendar fields, and picks the clock the game reads.
 * Both directions go through a day count: ToLocal splits the shifted time into days and a
 * remainder, ToUtcMicros rebuilds it from the fields. LocalNow reads the time once and asks for
 * the offset at that same moment, so the two agree. Clock returns the installed clock, or the
 * system one when there is none.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
constexpr int64_t kMicrosPerDay = 86'400'000'000;

// Days from the civil date to 1970-01-01 (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int y, int m, int d) {
  // The year is counted from March, which puts the leap day last, where it shifts no other month:
  // January 2024 counts as 2023.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day within the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 =
  // 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

WallClock*& Installed() {
  static WallClock* clock = nullptr;
  return clock;
}
}  // namespace

LocalDateTime ToLocal(int64_t utcMicros, int offsetMinutes) {
  const int64_t local = utcMicros + int64_t{offsetMinutes} * 60'000'000;
  int64_t days = local / kMicrosPerDay;
  int64_t rest = local % kMicrosPerDay;
  // Division rounds towards zero, so a moment before 1970 can leave a negative remainder. One
  // microsecond before the epoch gives day 0 and rest -1, which becomes day -1 at 23:59:59.999999.
  if (rest < 0) {
    rest += kMicrosPerDay;
    --days;
  }
  LocalDateTime out;
  CivilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int>(rest / 3'600'000'000);
  out.minute = static_cast<int>(rest / 60'000'000 % 60);
  out.second = static_cast<int>(rest / 1'000'000 % 60);
  out.microsecond = static_cast<int>(rest % 1'000'000);
  out.offsetMinutes = offsetMinutes;
  return out;
}

int64_t ToUtcMicros(const LocalDateTime& t) {
  const int64_t days = DaysFromCivil(t.year, t.month, t.day);
  const int64_t local = days * kMicrosPerDay + int64_t{t.hour} * 3'600'000'000 +
                        int64_t{t.minute} * 60'000'000 + int64_t{t.second} * 1'000'000 +
                        t.microsecond;
  return local - int64_t{t.offsetMinutes} * 60'000'000;
}

LocalDateTime WallClock::LocalNow() const {
  const int64_t now = UtcMicros();
  return ToLocal(now, OffsetMinutesAt(now));
}

int64_t SystemWallClock::UtcMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::OffsetMinutesAt(int64_t utcMicros) const {
  const std::time_t seconds = static_cast<std::time_t>(utcMicros / 1'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

WallClock& Clock() {
  static SystemWallClock system;
  return Installed() ? *Installed() : system;
}

void SetClock(WallClock* clock) { Installed() = clock; }

}  // namespace engine
