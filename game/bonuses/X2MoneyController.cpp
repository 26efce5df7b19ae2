/*
 * Keeps the boost's remaining seconds in the key-value store rather than in a member. A reward
 * writes the full duration there, Start resumes whatever an earlier scene left, and a single
 * countdown coroutine lowers the stored value frame by frame until it runs out.
 */
#include "game/bonuses/X2MoneyController.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/economy/StringFormats.h"
#include "game/services/AdsController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/TutorController.h"

using OptionalUi::Show;

void X2MoneyController::OnCloned(const engine::CloneMap& map) {
  map.Remap(adButt);
  map.Remap(activeBar);
  map.Remap(timerText);
}

void X2MoneyController::Start() {
  Show(activeBar, false);
  Show(adButt, true);
  if (engine::Store().GetFloat(kDurationKey, 0) > 0) TurnOn();
}

void X2MoneyController::Activate() {
  auto reward = [this] {
    engine::Store().SetFloat(kDurationKey, duration);
    TurnOn();
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(reward, "x2_money");
  } else {
    reward();
  }
}

void X2MoneyController::TurnOn() {
  active = true;
  Show(adButt, false);
  Show(activeBar, true);
  // A second reward while one runs only refills the stored time the running countdown reads.
  if (!counting_) StartCoroutine(Countdown(duration));
}

engine::Routine X2MoneyController::Countdown(float dur) {
  counting_ = true;
  while (true) {
    // Read afresh each frame, so a refill written by Activate takes effect at once; dur stands in
    // only when the key is absent.
    float t = engine::Store().GetFloat(kDurationKey, dur);
    if (t <= 0) break;
    const float delta = engine::Time::unscaledDeltaTime();
    if (delta < 1.0f && engine::Time::timeScale() > 0 && !TutorController::onTutor) t -= delta;
    engine::Store().SetFloat(kDurationKey, t);
    if (timerText) timerText->text = StringFormats::SecondsToTimeFormat(t, false);
    co_await engine::NextFrame();
  }
  // With counting_ cleared the next TurnOn can start a countdown again; the stored time is already
  // zero or less, so Start will not resume it.
  counting_ = false;
  active = false;
  Show(adButt, true);
  Show(activeBar, false);
}
