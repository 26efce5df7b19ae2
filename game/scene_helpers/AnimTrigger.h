#pragma once
// AnimTrigger: lets a scene event fire an animation trigger, its own or a named one.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <string_view>

class AnimTrigger : public engine::Behaviour<AnimTrigger> {
 public:
  std::string key;
  engine::Animator* anims = nullptr;  // its own when unset

  void Awake() override {
    if (!anims) anims = gameObject().GetComponent<engine::Animator>();
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(anims); }
  void Play() { PlayCustom(key); }
  void PlayCustom(std::string_view trigger) {
    if (anims) anims->SetTrigger(trigger);
  }
};
