#pragma once
// PlayAnimInRandomDelay: fires an animation trigger now and then, at random real-time intervals,
// so that a row of lamps or a map of islands never blinks in step.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/ui/MinMaxSlider.h"

#include <string>

class PlayAnimInRandomDelay : public engine::Behaviour<PlayAnimInRandomDelay> {
 public:
  std::string key;
  MinMaxSlider startDelay{0, 1};
  MinMaxSlider delay{2, 4};

  void Start() override {
    anims_ = gameObject().GetComponent<engine::Animator>();
    wait_ = startDelay.getRandomValue();
  }
  void Update() override {
    wait_ -= engine::Time::unscaledDeltaTime();
    if (wait_ > 0) return;
    if (anims_) anims_->SetTrigger(key);
    ++fired_;
    wait_ = delay.getRandomValue();
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(anims_); }

  int fired() const { return fired_; }

 private:
  engine::Animator* anims_ = nullptr;
  float wait_ = 0;
  int fired_ = 0;
};
