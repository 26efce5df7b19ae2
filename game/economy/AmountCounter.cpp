/*
 * Animates a label from the figure it shows to a new amount. CountTo sets the start, the target
 * and the clock, Update works out each in-between figure, and Write formats whatever shown_ holds.
 * Jump skips the animation and also serves the first amount.
 */
#include "game/economy/AmountCounter.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/economy/StringFormats.h"

#include <algorithm>

namespace {
constexpr std::int64_t kSteps = 4096;  // resolution of the in-between figures
}

void AmountCounter::Awake() {
  if (!text) text = gameObject().GetComponent<engine::Text>();
}

void AmountCounter::CountTo(const BigInteger& amount) {
  if (!hasFigure_) {
    Jump(amount);
    return;
  }
  // A repeat of the current target must not restart the clock, or steady calls would keep the
  // count from finishing.
  if (amount == target_ && (counting_ || amount == shown_)) return;
  // Starting from the visible figure keeps a retarget in mid-count from jumping.
  from_ = shown_;
  target_ = amount;
  elapsed_ = 0;
  // A duration of zero or less finishes here, so Update never divides by it.
  counting_ = seconds > 0;
  if (!counting_) shown_ = target_;
  Write();
}

void AmountCounter::Jump(const BigInteger& amount) {
  hasFigure_ = true;
  from_ = target_ = shown_ = amount;
  counting_ = false;
  Write();
}

void AmountCounter::Update() {
  if (!counting_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float f = std::min(elapsed_ / seconds, 1.0f);
  if (f >= 1.0f) {
    shown_ = target_;
    counting_ = false;
  } else {
    // Eased out: fast at first, settling on the amount.
    const float eased = 1.0f - (1.0f - f) * (1.0f - f);
    // Computes from + (target - from) * step / 4096 in whole numbers. Halfway, eased is 0.75 and
    // the step 3072, so 100 to 200 shows 175.
    shown_ = target_;
    shown_ -= from_;
    shown_ *= static_cast<std::int64_t>(eased * kSteps);
    shown_ /= kSteps;
    shown_ += from_;
  }
  Write();
}

void AmountCounter::Write() {
  if (!text) return;
  const BigInteger* figure = &shown_;
  if (wholeUnits) {
    // The formatter takes hundredths, so whole units are scaled up in a copy and shown_ stays
    // exact.
    scratch_ = shown_;
    scratch_ *= 100;
    figure = &scratch_;
  }
  if (prefix.empty()) {
    text->text = StringFormats::FormatBigInt(*figure, 3);
  } else {
    text->text = prefix;
    text->text += StringFormats::FormatBigInt(*figure, 3);
  }
}
