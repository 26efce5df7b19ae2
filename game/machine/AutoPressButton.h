#pragma once
// AutoPressButton: holding a button repeats its action, faster the longer it is held.
//
// All timing is real time, so holding works the same at any game speed. After `startDelay` the
// action repeats every `delay` / `mul` seconds; `mul` rises to 2 after 2 s of holding, 4 after
// 3 s more, 6 after 4 s more and 8 after 5 s more. A quick tap (released before `startDelay`)
// repeats nothing. The repeat stops as soon as the button is no longer clickable, when the
// finger is lifted, and when it leaves the button while repeating. Repeats run at most once per
// frame.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

class AutoPressButton : public engine::Behaviour<AutoPressButton>, public engine::PointerHandler {
 public:
  float startDelay = 0.25f;
  float delay = 0.1f;
  engine::Event<> onPress;  // the repeated action
  bool pressing = false;    // a finger is down on the button
  bool holding = false;     // repeating has begun
  float mul = 1;
  engine::Animator* anim = nullptr;
  engine::Button* button = nullptr;  // this object's button when left empty

  void Awake() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void OnPointerDown() override { StartPress(); }
  void OnPointerUp(bool inside) override;
  void OnPointerExit() override;

  void StartPress();
  void EndPress();

 private:
  engine::Routine Repeat();
  engine::Routine SpeedUp();
  bool Clickable() const { return button && button->IsInteractable(); }

  engine::RoutineId repeat_;
  engine::RoutineId speedUp_;
};
