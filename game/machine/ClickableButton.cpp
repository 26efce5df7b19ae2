/*
 * A click runs the action first, then raises the shared `pressed` flag and starts LiftGuard, which
 * lowers it after the delay and fires AfterDelay.
 */
#include "game/machine/ClickableButton.h"

#include "game/ui/Vibrotap.h"

void ClickableButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Subscribe([this] { Click(); });
}

void ClickableButton::OnDisable() {
  // Only the holder lowers the flag here; switching off another button leaves the running wait in
  // force.
  if (!holdsGuard_) return;
  holdsGuard_ = false;
  pressed = false;
}

void ClickableButton::Click() {
  if (pressed) return;
  OnClick.Invoke();
  if (haptic) Vibrotap::Trigger(hapticType);
  // The action may have closed this button's screen; then there is no wait to run.
  if (!gameObject().activeInHierarchy()) return;
  pressed = true;
  holdsGuard_ = true;
  StartCoroutine(LiftGuard());
}

engine::Routine ClickableButton::LiftGuard() {
  co_await engine::WaitForSecondsRealtime{delay};
  holdsGuard_ = false;
  pressed = false;
  AfterDelay.Invoke();
}
