#include "game/machine/AutoPressButton.h"

#include "game/ui/Vibrotap.h"

#include <array>

namespace {
// How long each speed stays before the next one, and the speeds in order.
struct SpeedStep {
  float after;
  float mul;
};
constexpr std::array<SpeedStep, 4> kSpeedSteps = {{{2, 2}, {3, 4}, {4, 6}, {5, 8}}};
}  // namespace

void AutoPressButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
}

void AutoPressButton::OnCloned(const engine::CloneMap& map) {
  map.Remap(anim);
  map.Remap(button);
}

void AutoPressButton::OnDisable() {
  pressing = false;
  EndPress();
}

void AutoPressButton::StartPress() {
  EndPress();  // a second finger restarts the hold instead of doubling it
  if (Clickable() && gameObject().activeInHierarchy()) {
    repeat_ = StartCoroutine(Repeat());
    speedUp_ = StartCoroutine(SpeedUp());
  }
  pressing = true;
}

void AutoPressButton::EndPress() {
  StopCoroutine(repeat_);
  StopCoroutine(speedUp_);
  repeat_ = {};
  speedUp_ = {};
  mul = 1;
  holding = false;
}

void AutoPressButton::OnPointerUp(bool /*inside*/) {
  // Lifting the finger ends the press wherever it is lifted.
  pressing = false;
  EndPress();
}

void AutoPressButton::OnPointerExit() {
  if (holding) EndPress();
}

engine::Routine AutoPressButton::Repeat() {
  co_await engine::WaitForSecondsRealtime{startDelay};
  holding = true;
  while (true) {
    if (!Clickable()) {
      EndPress();
      co_return;
    }
    if (anim) anim->SetTrigger("Pressed");
    onPress.Invoke();
    Vibrotap::Trigger(VibrotapKind::ImpactLight);
    co_await engine::WaitForSecondsRealtime{delay / mul};
  }
}

engine::Routine AutoPressButton::SpeedUp() {
  for (const SpeedStep& step : kSpeedSteps) {
    co_await engine::WaitForSecondsRealtime{step.after};
    mul = step.mul;
  }
}
