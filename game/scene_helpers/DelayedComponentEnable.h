#pragma once
// DelayedComponentEnable: switches an animation on `seconds` of game time after its object is
// first shown (a button that starts pulsing only once the player has had time to read). Shown
// again before the wait is over, it waits afresh; once done, it never acts again.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Time.h"

class DelayedComponentEnable : public engine::Behaviour<DelayedComponentEnable> {
 public:
  float seconds = 1;
  engine::Animator* animator = nullptr;

  void OnEnable() override { waited_ = 0; }
  void Update() override {
    if (done_) return;
    waited_ += engine::Time::deltaTime();
    if (waited_ < seconds) return;
    done_ = true;
    if (animator) animator->SetEnabled(true);
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(animator); }

  bool done() const { return done_; }

 private:
  float waited_ = 0;
  bool done_ = false;
};
