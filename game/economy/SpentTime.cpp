/*
 * Stamps moments as fixed-width local text and turns them back into UTC microseconds, whose
 * difference is the elapsed time. Stamps are written through MomentText, which reuses one static
 * buffer, so its view holds only until the next call. Reads go through StoredUtcMicros, which
 * parses strictly and replaces what it cannot accept with the present moment.
 */
#include "game/economy/SpentTime.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {
// 'd' stands for a decimal digit, '+' for either sign; every other character must match.
constexpr std::string_view kMomentShape = "dddd-dd-ddTdd:dd:dd.ddddddd+dd:dd";
// The largest UTC offset in use is +14:00.
constexpr int kMaxOffsetHours = 14;

// Fills from the right, so 7 at width 2 becomes "07" and digits beyond the width are cut off. The
// value must not be negative and the width must fit the 10-character buffer.
void AppendDigits(std::string& out, int value, int width) {
  char digits[10];
  for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = static_cast<char>('0' + value % 10);
  out.append(digits, static_cast<std::size_t>(width));
}

// Once a text passes, each field sits at a fixed position and holds digits only, which is what
// lets Field convert without checks.
bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char ch = text[i];
    const bool ok = shape[i] == 'd'   ? ch >= '0' && ch <= '9'
                    : shape[i] == '+' ? ch == '+' || ch == '-'
                                      : ch == shape[i];
    if (!ok) return false;
  }
  return true;
}

int Field(std::string_view text, std::size_t at, std::size_t width) {
  int value = 0;
  for (char ch : text.substr(at, width)) value = value * 10 + (ch - '0');
  return value;
}

bool SameFields(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.microsecond == b.microsecond &&
         a.offsetMinutes == b.offsetMinutes;
}

[[noreturn]] void Reject(std::string_view text) {
  throw std::invalid_argument("not a stored moment: \"" + std::string(text) + "\"");
}

std::int64_t NowMicros() { return engine::Clock().UtcMicros(); }

// The store copies the text into the key's own storage, so one scratch string serves every
// stamp: the island ticker stamps once a frame while the player plays, without allocating.
std::string_view MomentText(std::int64_t utcMicros) {
  static std::string scratch;
  scratch.clear();
  SpentTime::AppendMoment(scratch, engine::ToLocal(utcMicros, engine::Clock().OffsetMinutesAt(utcMicros)));
  return scratch;
}

double SecondsBetween(std::int64_t fromMicros, std::int64_t toMicros) {
  return static_cast<double>(toMicros - fromMicros) / 1e6;
}
}  // namespace

double SpentTime::GetSpentTime(std::string_view key) {
  if (!engine::Store().HasKey(key)) {
    Reset(key);
    return 0.0;
  }
  // One reading of the clock for both, so consecutive laps add up to the whole time.
  const std::int64_t now = NowMicros();
  // The old stamp has to be read before the next line overwrites it.
  const double spent = SecondsBetween(StoredUtcMicros(key), now);
  engine::Store().SetString(key, MomentText(now));
  return spent;
}

// A readable stamp is left alone, but an unreadable one is replaced inside StoredUtcMicros, so
// even this call can write to the store.
double SpentTime::ReadSpentTime(std::string_view key) {
  if (!engine::Store().HasKey(key)) return 0.0;
  return SecondsBetween(StoredUtcMicros(key), NowMicros());
}

void SpentTime::Reset(std::string_view key) {
  engine::Store().SetString(key, MomentText(NowMicros()));
}

void SpentTime::Delete(std::string_view key) { engine::Store().DeleteKey(key); }

std::string SpentTime::FormatMoment(const engine::LocalDateTime& moment) {
  std::string out;
  out.reserve(kMomentShape.size());
  AppendMoment(out, moment);
  return out;
}

void SpentTime::AppendMoment(std::string& out, const engine::LocalDateTime& moment) {
  AppendDigits(out, moment.year, 4);
  out += '-';
  AppendDigits(out, moment.month, 2);
  out += '-';
  AppendDigits(out, moment.day, 2);
  out += 'T';
  AppendDigits(out, moment.hour, 2);
  out += ':';
  AppendDigits(out, moment.minute, 2);
  out += ':';
  AppendDigits(out, moment.second, 2);
  out += '.';
  // Microseconds become seven digits by a factor of ten: 123456 is written as 1234560, and
  // ParseMoment divides it back.
  AppendDigits(out, moment.microsecond * 10, 7);
  // The sign is written by itself and the parts come from the absolute value, since AppendDigits
  // cannot take negatives: -210 minutes becomes "-03:30".
  out += moment.offsetMinutes < 0 ? '-' : '+';
  AppendDigits(out, std::abs(moment.offsetMinutes) / 60, 2);
  out += ':';
  AppendDigits(out, std::abs(moment.offsetMinutes) % 60, 2);
}

engine::LocalDateTime SpentTime::ParseMoment(std::string_view text) {
  if (!HasShape(text, kMomentShape)) Reject(text);
  engine::LocalDateTime moment;
  moment.year = Field(text, 0, 4);
  moment.month = Field(text, 5, 2);
  moment.day = Field(text, 8, 2);
  moment.hour = Field(text, 11, 2);
  moment.minute = Field(text, 14, 2);
  moment.second = Field(text, 17, 2);
  moment.microsecond = Field(text, 20, 7) / 10;
  const int offsetHours = Field(text, 28, 2);
  const int offsetMinutes = Field(text, 31, 2);
  // The round trip below uses this same offset and so cannot expose a bad one. Without this test
  // "+00:75" would pass as 75 minutes, the same as "+01:15".
  if (offsetHours > kMaxOffsetHours || offsetMinutes > 59) Reject(text);
  // The sign covers hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210.
  moment.offsetMinutes = (text[27] == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
  // Out-of-range fields (month 13, 30 February, hour 24) come back different from a round trip.
  const engine::LocalDateTime normal =
      engine::ToLocal(engine::ToUtcMicros(moment), moment.offsetMinutes);
  // 30 February, for example, comes back as a day in March and no longer matches.
  if (!SameFields(moment, normal)) Reject(text);
  return moment;
}

std::int64_t SpentTime::StoredUtcMicros(std::string_view key, double maxAheadSeconds) {
  const std::int64_t now = NowMicros();
  // A value of another type reads as no text, and so as a bad moment.
  const std::string* text = engine::Store().FindString(key);
  // Starts as now only to have a value; the try block sets it or the catch returns.
  std::int64_t moment = now;
  try {
    // A missing text becomes an empty view, fails the shape test and takes the same path as
    // damaged text.
    moment = engine::ToUtcMicros(ParseMoment(text ? std::string_view(*text) : std::string_view{}));
  } catch (const std::invalid_argument&) {
    // At most 40 characters are quoted, so a long damaged value does not flood the log.
    engine::log::Error("stored moment " + std::string(key) + " is unreadable (\"" +
                       (text ? text->substr(0, 40) : std::string()) + "\"); counted from now");
    engine::Store().SetString(key, MomentText(now));
    return now;
  }
  // Seconds kept as a double reach past every clock; the limit is checked in microseconds.
  if (static_cast<double>(moment - now) > maxAheadSeconds * 1e6) {
    // With a limit of 60 seconds, a moment 90 seconds ahead lands here while one exactly 60 ahead
    // is kept. The default limit is infinite, so stopwatches never get here.
    engine::log::Warning("stored moment " + std::string(key) + " lies " +
                         std::to_string((moment - now) / 1'000'000) + " s ahead; counted from now");
    engine::Store().SetString(key, MomentText(now));
    return now;
  }
  return moment;
}
