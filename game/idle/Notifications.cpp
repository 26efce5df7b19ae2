/*
 * Keeps pushing one notification ahead of the player: a coroutine reschedules it at a fixed
 * interval, and pausing does so once more from the moment of leaving. Schedule reads the clock and
 * the current language each time, lets FireTime pick the hour and hands the result to the
 * notification service.
 */
#include "game/idle/Notifications.h"

#include "engine/core/KeptInstance.h"
#include "engine/services/LocalNotifications.h"
#include "game/ui/LanguageController.h"

namespace {
// Widened to 64 bits first: the product, 7,200,000,000, does not fit in 32.
constexpr int64_t kAheadMicros = int64_t{2} * 3600 * 1'000'000;
constexpr int kMorningHour = 8;

bool SameDay(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// 08:00 of the day `day` + `plusDays`, in `day`'s offset.
engine::LocalDateTime Morning(engine::LocalDateTime day, int plusDays) {
  day.hour = kMorningHour;
  day.minute = day.second = day.microsecond = 0;
  const int64_t at = engine::ToUtcMicros(day) + int64_t{plusDays} * 24 * 3600 * 1'000'000;
  return engine::ToLocal(at, engine::Clock().OffsetMinutesAt(at));
}
}  // namespace

const std::string& Notifications::get_20_min_head() const {
  return LanguageController::IsChinese() ? n_20_min_head_chinese : n_20_min_head_eng;
}

const std::string& Notifications::get_20_min_body() const {
  return LanguageController::IsChinese() ? n_20_min_body_chinese : n_20_min_body_eng;
}

void Notifications::Awake() { engine::KeepOnlyInstance(instance, *this); }

void Notifications::OnDestroy() { engine::ForgetInstance(instance, *this); }

void Notifications::Start() {
  engine::Notifications().RegisterChannel(kChannel, get_20_min_head(), get_20_min_body());
  StartCoroutine(Refresh());
}

// If the game ends without a pause event, the pending notification is at most about one interval
// out of date.
engine::Routine Notifications::Refresh() {
  while (true) {
    Schedule();  // each refresh moves the pending one to two hours from now
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

void Notifications::OnApplicationPause(bool paused) {
  if (paused) {
    Schedule();
  } else {
    engine::Notifications().CancelAll();  // the refresh schedules the next one soon enough
  }
}

engine::LocalDateTime Notifications::FireTime(const engine::LocalDateTime& now) {
  const int64_t at = engine::ToUtcMicros(now) + kAheadMicros;
  const engine::LocalDateTime t = engine::ToLocal(at, engine::Clock().OffsetMinutesAt(at));
  // Late evening moves to the next day's morning: 21:30 gives 23:30, so 08:00 tomorrow.
  if (t.hour >= 23 && SameDay(t, now)) return Morning(t, 1);
  // Here t is already on the right day, so no day is added: 23:10 gives 01:10, then 08:00 of that
  // same date. From 06:00 the result is 08:00 and stays as it is.
  if (t.hour <= 7) return Morning(t, 0);
  return t;
}

void Notifications::Schedule() {
  const int64_t now = engine::Clock().UtcMicros();
  const engine::LocalDateTime local = engine::ToLocal(now, engine::Clock().OffsetMinutesAt(now));
  next_.channel = kChannel;
  next_.title = get_20_min_head();
  next_.text = get_20_min_body();
  next_.icon = kIcon;
  next_.fireTime = FireTime(local);
  engine::Notifications().Replace(next_);
}
