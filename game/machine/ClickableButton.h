#pragma once
// ClickableButton: a guard against double taps shared by every guarded button. After one acts,
// every guarded button ignores clicks for `delay` seconds of real time. It becomes the only
// click handler of its button when it wakes; the action goes on OnClick.
//
// Switching on any guarded button lifts the guard, and so does switching off the button that
// holds it: the guard must not outlive the wait that would have lifted it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "game/ui/VibrotapKind.h"

class ClickableButton : public engine::Behaviour<ClickableButton> {
 public:
  static inline bool pressed = false;

  engine::Event<> OnClick;
  engine::Event<> AfterDelay;
  float delay = 0.15f;
  bool haptic = false;
  VibrotapKind hapticType = VibrotapKind::ImpactLight;
  engine::Button* button = nullptr;  // this object's button when left empty

  void Awake() override;
  void OnEnable() override { pressed = false; }
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(button); }

  void Click();

 private:
  engine::Routine LiftGuard();
  bool holdsGuard_ = false;
};
